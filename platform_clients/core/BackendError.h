#pragma once

#include <exception>
#include <string>

namespace platform_clients {

// A backend's rejection of a call (its service exception), carried in one form for both
// services: the error code, its message and the exception's text form for log lines.
class BackendError final : public std::exception {
public:
    BackendError(int code, std::string codeName, std::string msg, std::string text)
        : _code(code), _codeName(std::move(codeName)), _msg(std::move(msg)), _text(std::move(text)) {}

    int Code() const { return _code; }
    const std::string& CodeName() const { return _codeName; }
    const std::string& Msg() const { return _msg; }
    const std::string& Text() const { return _text; }
    const char* what() const noexcept override { return _text.c_str(); }

private:
    int _code;
    std::string _codeName;
    std::string _msg;
    std::string _text;
};

}  // namespace platform_clients
