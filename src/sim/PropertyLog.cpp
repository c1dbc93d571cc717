/*
 * Writes to a property's two fixed arrays: the log takes each message at the front, moving older
 * ones back and dropping the last once full, while the report appends lines until full.
 */
#include "sim/PropertyLog.h"

#include "model/Game.h"
#include "model/Text.h"

#include <algorithm>
#include <cstring>

void AddLogEntry(Property* p, const std::string& text, uint8_t kind) {
    if (!p) return;
    int32_t count = std::clamp(p->LogCount, 0, MaxLogEntries);
    if (count < MaxLogEntries) ++count;
    p->LogCount = count;
    std::memmove(&p->Log[1], &p->Log[0], sizeof(MessageLogEntry) * (count - 1));
    MessageLogEntry& e = p->Log[0];
    std::memset(&e, 0, sizeof e);
    CopyText(e.Text, text);
    e.Kind = kind;
    e.Time = GameState.GameTime;
    // Seen is set only when this property is the selected one.
    e.Seen = p == SelectedPropertyRecord() ? 1 : 0;
}

void AddReportLine(Property* p, const std::string& text, int32_t color) {
    if (!p || p->ReportCount < 0 || p->ReportCount >= MaxReportLines) return;
    ReportLine& line = p->Report[p->ReportCount];
    std::memset(&line, 0, sizeof line);
    CopyText(line.Text, text);
    line.Color = color;
    ++p->ReportCount;
}
