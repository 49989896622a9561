#pragma once
// The ODBC drivers installed on the machine, as the driver manager lists them.

#include <cstddef>
#include <string>

// The names of the installed drivers, each followed by a NUL, in at most
// `size` bytes (names that do not fit are left out); empty when the driver
// manager has none or cannot be asked.
std::string OdbcInstalledDrivers(size_t size);
