#pragma once
// What a descriptor delivers within timeoutMs, up to max bytes: the far end
// of a port or connection as a test device sees it.

#include <cstddef>
#include <vector>

std::vector<unsigned char> ReadUpTo(int fd, std::size_t max, int timeoutMs);
