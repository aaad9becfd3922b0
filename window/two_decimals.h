#pragma once

#include <string>

// A number with two decimals, as the coefficient edits show it ("%5.2f")
// but without the field's padding: 1.50, -2.00, 0.00. The words, the trace
// and the link all write numbers so.
std::string TwoDecimals(double value, const std::string& decimalSeparator);
