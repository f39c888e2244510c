#include "app/mainwindow/MainWindowState.h"

namespace Quillmark5 {

std::array<bool, 4> &ElementKindVisible()
{
    static std::array<bool, 4> visible{true, true, true, true};
    return visible;
}

void ShowAllElementKinds()
{
    ElementKindVisible().fill(true);
}

RememberedFolders &Folders()
{
    static RememberedFolders folders;
    return folders;
}

} // namespace Quillmark5
