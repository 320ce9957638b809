#pragma once
#include <string>
#include <utility>

// Mark for the editing tools: a warning shown by a designer field. No effect at run time.
struct WarningMessageAttribute {
    explicit WarningMessageAttribute(std::string message) : message(std::move(message)) {}
    std::string message;
};
