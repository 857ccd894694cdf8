#pragma once

#include "pelquin/KitExport.h"

#include <stdexcept>
#include <string>

namespace pelquin {

/// An error raised inside an event handler; the message is UTF-8 text meant for the user.
class PELQUIN_KIT_EXPORT Exception : public std::runtime_error
{
public:
    /// An error whose message is \p message.
    explicit Exception(const std::string &message) : std::runtime_error(message) {}
};

} // namespace pelquin
