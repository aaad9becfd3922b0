#pragma once

#include <exception>
#include <string>

// The errors the program raises. Each carries the Japanese message that the
// application's error report shows to the user.
class AppError : public std::exception {
 public:
  explicit AppError(std::string message) : message_(std::move(message)) {}
  // The message shown to the user, UTF-8.
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// An array index or a narrowed integer outside its range.
class RangeError : public AppError {
 public:
  RangeError() : AppError("範囲チェックエラー") {}
};

// A checked integer operation whose result does not fit.
class IntOverflowError : public AppError {
 public:
  IntOverflowError() : AppError("整数オーバーフロー") {}
};

// The floating-point errors share one base, as they are one kind of failure.
class ArithmeticError : public AppError {
 protected:
  using AppError::AppError;
};

class InvalidOpError : public ArithmeticError {
 public:
  InvalidOpError() : ArithmeticError("無効な浮動小数点演算") {}
};

class ZeroDivideError : public ArithmeticError {
 public:
  ZeroDivideError() : ArithmeticError("ゼロによる浮動小数点除算") {}
};

class OverflowError : public ArithmeticError {
 public:
  OverflowError() : ArithmeticError("浮動小数点オーバーフロー") {}
};
