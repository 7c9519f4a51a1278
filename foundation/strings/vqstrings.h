#pragma once
// The string service: text operations of the whole program.

class ToStrings {
 public:
};

extern ToStrings* oStrings;
