#pragma once

namespace pelquin {

// Whether the program runs under Wine, which stands in for Windows on other systems, rather than
// on Windows itself; false wherever the kit was not built for Windows.
bool RunningUnderWine();

} // namespace pelquin
