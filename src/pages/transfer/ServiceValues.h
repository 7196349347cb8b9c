#pragma once
// The service popups of the login box: their rows and the service-block byte each one writes.

#include <array>

#include "model/Choices.h"

#include "model/Module1.h"

namespace zv::transfer {

enum class ServicePopup {
  Serial1,  // serial number letter "L".."R", byte 0
  Serial2,  // first group "00".."99", byte 1
  Serial3,  // middle group "09", byte 2
  Serial4,  // last group "00".."99", byte 3
  Data1,    // data version "0".."9", byte 4
  Power1,   // power reference "000".."255", byte 5
  Power2,   // power reference "000".."255", byte 6
  Power3,   // power check "Manual", "Skip", byte 7
};

inline constexpr std::array<ServicePopup, 8> kServicePopups{
    ServicePopup::Serial1, ServicePopup::Serial2, ServicePopup::Serial3, ServicePopup::Serial4,
    ServicePopup::Data1,   ServicePopup::Power1,  ServicePopup::Power2,  ServicePopup::Power3};

// The popup's rows and the value each writes.
Choices ServiceChoices(ServicePopup popup);
// The DataSec byte the popup writes.
int ServiceByte(ServicePopup popup);

}  // namespace zv::transfer
