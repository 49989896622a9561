#pragma once
// The ODBC drivers installed on the machine, as the driver manager lists them,
// and the list the program offers: those, then the layer's own spreadsheet driver.

#include <cstddef>
#include <string>

// The names of the installed drivers, each followed by a NUL, in at most
// `size` bytes (names that do not fit are left out); empty when the driver
// manager has none or cannot be asked.
std::string OdbcInstalledDrivers(size_t size);
// The installed drivers in the room left after the layer's own spreadsheet
// driver, then that one, in the same form and in at most `size` bytes.
std::string OdbcOfferedDrivers(size_t size);
