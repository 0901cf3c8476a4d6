// Keeps the Wine session's desktop open while the tests run (tests/wine/session.sh starts it).
// Wine closes a desktop a second after the last program on it ends, and a console program, such
// as a GoogleTest binary, does not count; the next program with windows then waits about 15 s
// before Wine gives it a new desktop. On Windows the desktop simply stays.

#include <windows.h>

#include <cstdio>

int main() {
    // A message-only window makes this thread a user of the desktop, with nothing on screen.
    HWND window =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!window)
        return 1;
    // The desktop is there now: the session may start the tests.
    std::puts("desktop kept");
    std::fflush(stdout);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
