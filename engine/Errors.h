// The error objects that conversions and floating-point steps raise.
//
//   Exception                 carries one message text
//   ├─ EConvertError          a text that is not a number
//   ├─ EExternal
//   │  └─ EMathError
//   │     ├─ EInvalidOp       "Invalid floating point operation"
//   │     ├─ EZeroDivide      "Floating point division by zero"
//   │     ├─ EOverflow        "Floating point overflow"
//   │     └─ EUnderflow       "Floating point underflow" (masked; never raised)
//   └─ EAbort                 a silent error, never shown
//
// Messages are built by concatenation: a text the user typed is never used
// as a format string.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tablor {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

class EExternal : public Exception {
 public:
  using Exception::Exception;
};

class EMathError : public EExternal {
 public:
  using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
};

class EUnderflow : public EMathError {
 public:
  EUnderflow() : EMathError("Floating point underflow") {}
};

class EAbort : public Exception {
 public:
  EAbort() : Exception("") {}
};

// '<text>' is not a valid floating point value
[[noreturn]] void RaiseInvalidFloat(std::string_view text);
// '<text>' is not a valid integer value
[[noreturn]] void RaiseInvalidInteger(std::string_view text);

}  // namespace tablor
