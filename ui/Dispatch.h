#pragma once

#include "ErrorBox.h"

#include <QAbstractButton>

#include <exception>
#include <utility>

namespace tipplomat {

// Runs one event handler. The handlers catch nothing themselves: whatever they raise ends the
// handler at the failing step and is shown in the error box here, so that no exception ever
// unwinds through Qt's event dispatch (Qt is not built for that). Every handler of the program
// is connected through this. `origin` is the handler's window, which the box returns to.
template <typename Handler> void Dispatch(Handler &&handler, QWidget *origin = nullptr) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &error) {
        ShowErrorBox(error, origin);
    }
}

// Runs `handler` of `window` on every click of `button`, through Dispatch.
template <typename Window>
void ConnectClick(QAbstractButton *button, Window *window, void (Window::*handler)()) {
    QObject::connect(button, &QAbstractButton::clicked, window, [window, handler] {
        Dispatch([window, handler] { (window->*handler)(); }, window);
    });
}

} // namespace tipplomat
