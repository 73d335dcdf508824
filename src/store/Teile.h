// Work in parts at the same time, as the table reader reads a large table in row ranges.
#pragma once

#include <functional>

// Runs teil(0) .. teil(teile - 1) at the same time: part 0 on the calling thread, the others on
// helper threads (on the calling thread after part 0 when no thread can be started). Returns only
// when every part has ended, also when a part throws; then the exception of the lowest failing
// part is thrown on. A part must not touch what another part writes.
void TeileGleichzeitig(int teile, const std::function<void(int)>& teil);
