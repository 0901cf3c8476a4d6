#include "FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

// The frame's widths on X11, from the window manager (_NET_FRAME_EXTENTS).

namespace tipplomat {

namespace {

// A window manager answers the request within a few milliseconds; one that offers it and stays
// silent must not hold up the window for long. Asked for early, the answer is mostly there or
// due within a millisecond when the window is placed, so it is polled for finely.
constexpr std::chrono::milliseconds kAnswerTimeout{250};
constexpr std::chrono::microseconds kPollInterval{500};

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> Owned(Reply *reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// _NET_FRAME_EXTENTS is CARDINAL[4]: left, right, top, bottom, in the server's pixels.
std::optional<QMargins> ReadFrameExtents(xcb_connection_t *connection, xcb_window_t window,
                                         xcb_atom_t extents) {
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto *value = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
}

bool Supports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t supported,
              xcb_atom_t feature) {
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

xcb_connection_t *X11Connection() {
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The atoms the query needs, interned once per process: all three requests go out before the
// first reply is awaited.
struct FrameAtoms {
    xcb_atom_t extents = XCB_ATOM_NONE;
    xcb_atom_t request = XCB_ATOM_NONE;
    xcb_atom_t supported = XCB_ATOM_NONE;
};

const FrameAtoms &Atoms(xcb_connection_t *connection) {
    static const FrameAtoms atoms = [connection] {
        const char *names[] = {"_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS",
                               "_NET_SUPPORTED"};
        xcb_intern_atom_cookie_t cookies[3];
        for (int i = 0; i < 3; ++i)
            cookies[i] = xcb_intern_atom(connection, 0,
                                         static_cast<uint16_t>(std::strlen(names[i])), names[i]);
        xcb_atom_t values[3];
        for (int i = 0; i < 3; ++i) {
            const auto reply = Owned(xcb_intern_atom_reply(connection, cookies[i], nullptr));
            values[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        return FrameAtoms{values[0], values[1], values[2]};
    }();
    return atoms;
}

// Sends _NET_REQUEST_FRAME_EXTENTS for `window` where the window manager offers it and the
// window has no extents yet; false where there is nothing to wait for.
bool SendRequest(xcb_connection_t *connection, xcb_window_t window) {
    const FrameAtoms &atoms = Atoms(connection);
    if (atoms.extents == XCB_ATOM_NONE || atoms.request == XCB_ATOM_NONE)
        return false;
    // A window shown before has been framed already and keeps its extents.
    if (ReadFrameExtents(connection, window, atoms.extents))
        return true;
    const auto geometry =
        Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry || !Supports(connection, geometry->root, atoms.supported, atoms.request))
        return false;

    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atoms.request;
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    return true;
}

// The answer, a property set on the window, polled for until `deadline`: Qt's own thread reads
// the connection's events, so the property's change cannot be waited for as an event.
std::optional<QMargins> AwaitFrameExtents(xcb_connection_t *connection, xcb_window_t window,
                                          std::chrono::steady_clock::time_point deadline) {
    const xcb_atom_t extents = Atoms(connection).extents;
    while (true) {
        if (auto answered = ReadFrameExtents(connection, window, extents))
            return answered;
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
}

} // namespace

void FrameMarginsQuery::ask(QWidget &window) {
    xcb_connection_t *connection = X11Connection();
    if (!connection) {
        m_state = State::CannotAsk;
        return;
    }
    const auto native = xcb_window_t(window.winId());
    m_askedFor = native;
    m_state = SendRequest(connection, native) ? State::Asked : State::CannotAsk;
}

std::optional<QMargins> FrameMarginsQuery::margins(QWidget &window) {
    // A native window made anew since (new window flags, say) has not been asked about.
    if (m_state == State::NotAsked || (m_state == State::Asked && m_askedFor != window.winId()))
        ask(window);
    if (m_state != State::Asked)
        return std::nullopt;
    // The time limit counts from here, not from ask(): a window manager slowed down by a busy
    // machine gets as long to answer as if it had been asked only now.
    const auto native = AwaitFrameExtents(X11Connection(), xcb_window_t(m_askedFor),
                                          std::chrono::steady_clock::now() + kAnswerTimeout);
    if (!native)
        return std::nullopt;
    // The server counts device pixels; the widget's geometry counts scaled ones.
    const qreal ratio = window.devicePixelRatioF();
    return QMargins(qRound(native->left() / ratio), qRound(native->top() / ratio),
                    qRound(native->right() / ratio), qRound(native->bottom() / ratio));
}

} // namespace tipplomat
