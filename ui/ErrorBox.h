#pragma once

#include <exception>
#include <string>

class QWidget;

namespace tipplomat {

// The error's message as the box shows it: a full stop is appended when the last byte sorts
// after '.' as an unsigned byte, so messages ending in a letter, digit, '?' or any non-ASCII
// character get one, while those ending in '.', '!', ' ', ')', ',' or '-' stay as they are.
// An empty message stays empty.
std::string WithFullStop(std::string message);

// The message of any error a handler lets escape, in the user's language; a number text that the
// core's error quotes keeps every character the user typed.
std::string MessageOf(const std::exception &error);

// Shows the error box: application-modal, caption kApplicationTitle, the stop icon, one OK
// button, the text as plain text (it may quote a number text the user typed). Afterwards the
// window the error came from is active again and its focus is back where it was: `origin`, the
// window whose handler failed, or where there is none, the window that was active.
void ShowErrorBox(const std::exception &error, QWidget *origin = nullptr);

} // namespace tipplomat
