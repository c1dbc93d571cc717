// The two per-property output channels: the message log and the daily report.
#pragma once

#include "model/Gamedata.h"

#include <cstdint>
#include <string>

// Entry 0 is the newest; the oldest of 24 is dropped. A null property does nothing.
void AddLogEntry(Property* p, const std::string& text, uint8_t kind);
// Ignored beyond 12 lines.
void AddReportLine(Property* p, const std::string& text, int32_t color);
