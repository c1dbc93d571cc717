// Buying, renaming and selling a property, and its admission fee.
#include "model/Game.h"
#include "model/Tables.h"
#include "model/Text.h"
#include "sim/Actions.h"
#include "sim/Format.h"
#include "sim/MoneyMath.h"
#include "sim/Names.h"
#include "sim/Prices.h"
#include "sim/PropertyLog.h"
#include "sim/Stats.h"

#include <cstring>

// Every action that charges money returns this when cash is short: a Message prompt with Changed
// left false, so nothing is charged or changed.
ActionResult NotEnoughCash(int32_t amount, const std::string& caption) {
    return ActionResult{.Prompt = PromptKind::Message,
                        .Text = "You don't have " + FormatMoney(amount) + " in cash.",
                        .Caption = caption};
}

namespace {
// Local shorthand for a plain message prompt. Like NotEnoughCash, it leaves Changed false, plays
// no sound and does not touch the screen flags.
ActionResult Message(const std::string& text, const std::string& caption) {
    return ActionResult{.Prompt = PromptKind::Message, .Text = text, .Caption = caption};
}
} // namespace

// index is a position in GameState.BarDescrs. A negative or too-large index returns the empty
// result before any check, so no message appears.
ActionResult BuyBuilding(int32_t index) {
    if (index < 0 || index >= GameState.BarDescrCount()) return {};
    const BarDescr& d = GameState.BarDescrs[index];
    const int32_t price = d.Value;
    // The checks run in this order: an unaffordable building gives the money
    // message even when it is already owned.
    if (GameState.PropertyCount() >= MaxProperties)
        return Message("You can't manage a new building.", "Quelbrin");
    if (GameState.Cash < price) return NotEnoughCash(price, "Buying a Building");
    if (FindProperty(d.Id)) return Message("You already own this building.", "Buying a Building");

    // The real-estate agent's goodwill is adjusted before the cash is taken, by a tenth of the
    // price rounded toward zero: a 45,999 building passes 4,599. Without such a contact, nobody
    // gains.
    if (Character* agent = FindContact(skRealEstateAgent)) AdjustRelation(agent, price / 10);
    GameState.Cash -= price;
    // This is read before push_back, so it tells whether this is the player's first building. That
    // choice picks the sound and may start the clock.
    const bool first = GameState.PropertyCount() == 0;
    auto p = NewPropertyRecord();
    p->BarId = d.Id;
    CopyText(p->Name, DefaultBarName());
    p->Value = price;
    // The assertion checks only the combined size. The second copy starts at element 12 of
    // p->Potential, so d.Potential must fill exactly the first 12 elements.
    static_assert(sizeof p->Potential == sizeof d.Potential + sizeof d.Carried);
    std::memcpy(p->Potential, d.Potential, sizeof d.Potential);
    std::memcpy(p->Potential + 12, d.Carried, sizeof d.Carried);
    p->Supplies = 25.0;
    GameState.Properties.push_back(std::move(p));
    // The new building becomes the selection, so later property actions act on it.
    GameState.SelectedProperty = GameState.PropertyCount() - 1;
    // A stopped clock starts at speed 1 only with the first building. HourTickBody stops it again
    // once no property is left.
    if (first && GameState.ClockSpeed == 0) GameState.ClockSpeed = 1;
    ++GameStats.Bought;

    return ActionResult{.Changed = true, .Sound = first ? "bookopen" : "page", .DefaultPage = true};
}

// First step of renaming. The Input prompt starts from the current name, and the typed text goes
// to RenameProperty.
ActionResult AskRenameProperty() {
    Property* p = SelectedPropertyRecord();
    if (!p) return {};
    return ActionResult{.Prompt = PromptKind::Input,
                        .Text = "Enter a new name for your property:",
                        .Caption = "Rename",
                        .InitialInput = FieldText(p->Name)};
}

// Second step. It acts on whatever property is selected when it is called, and it logs the change
// in that property's log.
ActionResult RenameProperty(const std::string& name) {
    Property* p = SelectedPropertyRecord();
    // Cancel gives an empty text, which keeps the name.
    if (!p || name.empty()) return {};
    CopyText(p->Name, name);
    AddLogEntry(p, "You've set a new name for your property.", lkNotice);
    return ActionResult{.Changed = true, .UpdateScreen = true};
}

// First step of selling. It asks only when a property and an in-range character are selected.
// SellProperty checks both again on Yes.
ActionResult AskSellProperty() {
    if (!SelectedPropertyRecord()) return {};
    if (GameState.SelectedCharacter < 0 ||
        GameState.SelectedCharacter >= GameState.CharacterCount())
        return {};
    return ActionResult{.Prompt = PromptKind::Question,
                        .Text = "Are you sure you want to sell your property?",
                        .Caption = "Selling"};
}

// The selected character acts as the agent whatever its role. Its Relation goes into ResaleValue,
// and it earns a tenth of the resulting price.
ActionResult SellProperty() {
    Property* p = SelectedPropertyRecord();
    if (!p) return {};
    const int32_t ci = GameState.SelectedCharacter;
    if (ci < 0 || ci >= GameState.CharacterCount()) return {};
    const BarDescr* d = DescrOf(p);
    if (!d) return {};
    Character* agent = GameState.Characters[ci].get();
    const int32_t price = ResaleValue(p, d, agent->Relation);
    AdjustRelation(agent, price / 10);
    AddHeld(GameState.Cash, price);
    // The removal comes after every use of p and d, since both refer to the property being
    // removed.
    RemoveProperty(GameState.SelectedProperty);
    ++GameStats.Sold;
    return ActionResult{.Changed = true, .DefaultPage = true};
}

// A level outside 0..4 leaves the fee as it was and reports no change.
ActionResult SetAdmissionFee(int32_t level) {
    Property* p = SelectedPropertyRecord();
    if (!p || level < 0 || level > 4) return {};
    p->AdmissionFee = level;
    return ActionResult{.Changed = true, .UpdateScreen = true};
}
