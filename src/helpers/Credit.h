#pragma once

#include "platform/Text.h"

namespace helpers {

// The credit line of the help message and the about box, assembled afresh at each call from
// an alphabet of character codes and a list of positions in it, so that the text does not
// stand in the program in one piece. Callers append " - septembre 2013".
platform::Text BuildCredit();

}  // namespace helpers
