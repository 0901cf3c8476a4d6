#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tipplomat {

// Base of every error the program raises. It carries nothing but its message text, which the
// application shows to the user as it stands.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char *what() const noexcept override { return message_.c_str(); }
    const std::string &message() const noexcept { return message_; }

private:
    std::string message_;
};

// A text that ParseDecimal4 refuses: not a number, or a number outside the Decimal4 range.
// The message quotes the text exactly as it was passed in.
class EConvertError : public Exception {
public:
    explicit EConvertError(std::string_view text);
    // The refused text, as quoted in the message.
    const std::string &text() const noexcept { return text_; }

private:
    std::string text_;
};

// Base of the faults that arithmetic reports (rather than the program's own checks).
class EExternal : public Exception {
public:
    using Exception::Exception;
};

// Base of the three floating-point faults.
class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

// Zero divided by zero, or a rounding or truncation to an integer outside the signed 64-bit
// range.
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// A non-zero value divided by zero.
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

// A result larger in magnitude than the largest finite extended value.
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

} // namespace tipplomat
