/*
 * Builds the message at construction and keeps its own copy of the refused text.
 */
#include "errors.h"

namespace tipplomat {

namespace {
std::string ConvertErrorMessage(std::string_view text) {
    std::string message;
    // The fixed characters number 38, so 40 suffices.
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    return message;
}
} // namespace

EConvertError::EConvertError(std::string_view text)
    : Exception(ConvertErrorMessage(text)), text_(text) {}

} // namespace tipplomat
