// What Wine itself knows of the programs on its desktop, for the Windows desktop walk
// (tests/desktop/wine_walk.py), which reads the program's state through it rather than guess it
// from the screen:
//   - every text that a program puts on the clipboard, as it comes: the walk reads a field
//     through the field's own Copy (Ctrl+A, Ctrl+C);
//   - on a line "texts TITLE" on its input, the texts of the controls of the top-level window
//     titled TITLE (the system message box is made of such controls);
//   - on a line "foreground", the title of the window that Wine counts as the foreground window
//     and whether a window of its thread has Wine's keyboard focus.
// Each answer is one line: "clipboard TEXT", "texts TEXT" (the controls' texts one after the
// other, each ended by a line feed), "no-window", "foreground FOCUSED TITLE". Texts are written in
// UTF-8 with backslash, carriage return and line feed escaped as \\, \r and \n. The first line,
// "ready", says that the clipboard is watched.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

namespace {

std::mutex output;

void Answer(const std::string &line) {
    const std::lock_guard<std::mutex> lock(output);
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string Escaped(const std::wstring &text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(), size,
                        nullptr, nullptr);
    std::string line;
    for (const char c : utf8) {
        if (c == '\\')
            line += "\\\\";
        else if (c == '\r')
            line += "\\r";
        else if (c == '\n')
            line += "\\n";
        else
            line += c;
    }
    return line;
}

std::wstring Widened(const std::string &utf8) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), static_cast<int>(utf8.size()), text.data(), size);
    return text;
}

std::wstring TitleOf(HWND window) {
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    return title;
}

void AnswerClipboard(HWND window) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(window))
        return;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *text = static_cast<const wchar_t *>(GlobalLock(data))) {
            Answer("clipboard " + Escaped(text));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
}

BOOL CALLBACK AddControlText(HWND control, LPARAM texts) {
    *reinterpret_cast<std::wstring *>(texts) += TitleOf(control) + L"\n";
    return TRUE;
}

void AnswerTexts(const std::wstring &title) {
    HWND window = FindWindowW(nullptr, title.c_str());
    if (!window) {
        Answer("no-window");
        return;
    }
    std::wstring texts;
    EnumChildWindows(window, AddControlText, reinterpret_cast<LPARAM>(&texts));
    Answer("texts " + Escaped(texts));
}

void AnswerForeground() {
    HWND window = GetForegroundWindow();
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    const bool focused = window &&
                         GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) &&
                         thread.hwndFocus != nullptr;
    Answer(std::string("foreground ") + (focused ? "1 " : "0 ") +
           (window ? Escaped(TitleOf(window)) : std::string()));
}

LRESULT CALLBACK WatchProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLIPBOARDUPDATE) {
        AnswerClipboard(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void AnswerQuestions() {
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("texts ", 0) == 0)
            AnswerTexts(Widened(line.substr(6)));
        else if (line == "foreground")
            AnswerForeground();
        else
            Answer("unknown " + line);
    }
    std::exit(0);
}

} // namespace

int main() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WatchProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TipplomatSessionProbe";
    if (!RegisterClassW(&windowClass))
        return 1;
    // A message-only window: it hears of the clipboard with nothing on screen to take a focus.
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, windowClass.hInstance, nullptr);
    if (!window || !AddClipboardFormatListener(window))
        return 1;
    Answer("ready");
    std::thread(AnswerQuestions).detach();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
