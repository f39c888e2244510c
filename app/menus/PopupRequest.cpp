#include "app/menus/PopupRequest.h"

#include "app/menus/PopupDispatcher.h"
#include "platform/ComError.h"

#include <QtGlobal>
#include <exception>

namespace Quillmark5 {

PopupRequest::PopupRequest()
{
    timer_.setSingleShot(true);
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        try {
            Fire();
        } catch (const platform::ComError &e) {
            qWarning("a popup failed: %s", e.what());
        } catch (const std::exception &e) {
            qWarning("popup failed: %s", e.what());
        }
    });
}

void PopupRequest::Request(int32_t number, int32_t param1, int32_t param2, QWidget *editor)
{
    number_ = number;
    param1_ = param1;
    param2_ = param2;
    editor_ = editor;
    origin_ = PopupOriginNow();
    timer_.start();
}

void PopupRequest::Fire()
{
    timer_.stop();
    struct Reset {
        PopupRequest *request;
        ~Reset()
        {
            request->number_ = 0;
            request->param1_ = 0;
            request->param2_ = 0;
            request->editor_ = nullptr;
            request->origin_ = PopupOrigin();
        }
    } reset{this};
    PopupOriginScope origin(origin_);
    ShowPopup(number_, param1_, param2_, editor_);
}

} // namespace Quillmark5
