// Hiring the shown candidate and firing the employee of the shown position.
#include "model/Game.h"
#include "model/Text.h"
#include "sim/Actions.h"
#include "sim/PropertyLog.h"
#include "sim/Stats.h"

#include <cctype>

namespace {

// Each byte goes through unsigned char, since std::tolower is undefined for negative char values
// other than EOF.
std::string Lower(std::string s) {
    for (char& ch : s)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// True when some profession descriptor of this Role has a non-empty title. A position of a kind no
// descriptor fills is left out of the offered list.
bool HasProfessionTitles(int kind) {
    for (const CharDescr& d : GameState.CharDescrs)
        if (d.IsProfession == 1 && d.Role == kind && d.Title[0] != '\0') return true;
    return false;
}

ActionResult HireMessage(const std::string& text) {
    return ActionResult{
        .Prompt = PromptKind::Message, .Text = text, .Caption = "Hiring New Worker"};
}

} // namespace

// Changed is true only on the first view, so later views of the same character report no change.
ActionResult ViewCharacter() {
    const int32_t ci = GameState.SelectedCharacter;
    if (ci < 0 || ci >= GameState.CharacterCount()) return {};
    // A character seen before leaves the game as it was.
    Character& c = *GameState.Characters[ci];
    const bool changed = c.Viewed == 0;
    c.Viewed = 1;
    return ActionResult{.Changed = changed};
}

ActionResult HireCandidate() {
    // With no property at all, the player gets a message. With a property but a bad selection,
    // nothing happens.
    if (GameState.PropertyCount() == 0)
        return HireMessage("You must have a building in order to hire a worker.");
    Property* p = SelectedPropertyRecord();
    const int32_t ci = GameState.SelectedCharacter;
    if (!p || ci < 0 || ci >= GameState.CharacterCount()) return {};
    Character& c = *GameState.Characters[ci];
    const BarDescr* d = DescrOf(p);
    const CharDescr* cd = DescrOf(&c);
    // Only a candidate can be hired: not a contact, not someone already at work.
    if (!d || !cd || cd->IsProfession != 1 || c.Employed) return {};

    // freeKind is indexed by service kind. Entry 0 is never set, since only kinds 1 and up are
    // recorded.
    bool freeKind[ServiceKindCount] = {};
    bool anyOther = false;
    for (int32_t slot = 0; slot < VacancyCount; ++slot) {
        const Vacancy& v = d->Vacancies[slot];
        if (!v.Open || FindWorkerInSlot(p->BarId, slot) >= 0) continue;
        // The first free slot of the candidate's own kind wins, in slot order. Hiring records the
        // property's BarId and the slot on the character.
        if (v.Kind == cd->Role) {
            c.EmployerId = p->BarId;
            c.SlotIndex = slot;
            c.Employed = 1;
            AddLogEntry(p, "You've hired " + FieldText(c.Name) + ".", lkNotice);
            ++GameStats.Hired;
            return ActionResult{.Changed = true, .DefaultPage = true};
        }
        // A kind nobody can be hired for is not offered as a position.
        if (v.Kind >= 1 && v.Kind < ServiceKindCount && HasProfessionTitles(v.Kind)) {
            freeKind[v.Kind] = true;
            anyOther = true;
        }
    }
    // anyOther is set only by free slots of other kinds, because a matching slot returns at once.
    if (!anyOther)
        return HireMessage(
            "All the vacancies are filled. You can't hire a new employee right now.");
    std::string list;
    // Titles are listed in kind order and joined by ", ": two free kinds give "a, b".
    for (int k = 1; k < ServiceKindCount; ++k) {
        if (!freeKind[k]) continue;
        if (!list.empty()) list += ", ";
        list += Lower(TitlesForKind(static_cast<uint8_t>(k)));
    }
    return HireMessage("You have no open position for a new " + Lower(FieldText(cd->Title)) +
                       ". The only available positions are: " + list + ".");
}

ActionResult FireEmployee() {
    Property* p = SelectedPropertyRecord();
    const int32_t slot = GameState.SelectedSlot;
    if (!p || slot < 0 || slot >= VacancyCount) return {};
    const int32_t w = FindWorkerInSlot(p->BarId, slot);
    if (w < 0) return {};
    Character& c = *GameState.Characters[w];
    // Only Employed is cleared; EmployerId and SlotIndex keep their old values.
    c.Employed = 0;
    AddLogEntry(p, "You've fired " + FieldText(c.Name) + ".", lkNotice);
    ++GameStats.Fired;
    return ActionResult{.Changed = true, .DefaultPage = true};
}
