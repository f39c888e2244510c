// A handler of a menu item that opens a dialog runs the dialog's event loop
// inside itself. What is taken down meanwhile (the menus built again for a
// new language, a refilled list) must outlive that handler and the Qt code
// that called it: deleteLater alone is not enough, since a nested event
// loop deletes what was posted inside it. Every handler the menu control
// runs holds a HandlerScope; ReleaseAfterHandlers hands an object to
// deleteLater at once when no handler runs, else when the outermost one has
// returned.
#pragma once

#include <functional>

class QObject;

namespace Quillmark5 {

class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope &) = delete;
    HandlerScope &operator=(const HandlerScope &) = delete;
};

// True while a handler holds a scope.
bool HandlerRunning();
// Runs work now when no handler runs, else once the outermost handler has
// returned, in the order given.
void RunAfterHandlers(std::function<void()> work);
// object->deleteLater() through RunAfterHandlers; an object gone meanwhile
// is left alone.
void ReleaseAfterHandlers(QObject *object);

} // namespace Quillmark5
