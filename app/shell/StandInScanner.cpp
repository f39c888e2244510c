// Stand-in until the scanner layer is built: no scanner.
#include "app/shell/EZTwain.h"

namespace Quillmark5 {

struct cEZTwain::Device {};

cEZTwain::cEZTwain() = default;
cEZTwain::~cEZTwain() = default;

bool cEZTwain::Available()
{
    return false;
}

bool cEZTwain::SelectImageSource()
{
    return false;
}

QByteArray cEZTwain::AquireToByteArray()
{
    return {};
}

} // namespace Quillmark5
