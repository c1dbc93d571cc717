// The contacts' services: interior upgrades, campaigns and shows, hidden
// cameras, supplies and the police official's level.
#include "model/Game.h"
#include "model/Tables.h"
#include "model/Text.h"
#include "sim/Actions.h"
#include "sim/Prices.h"
#include "sim/PropertyLog.h"

#include <cmath>
#include <string>

namespace {

// Returns the selected character of any role, with no role check. A null result makes each service
// below do nothing.
Character* SelectedContact() {
    const int32_t ci = GameState.SelectedCharacter;
    if (ci < 0 || ci >= GameState.CharacterCount()) return nullptr;
    return GameState.Characters[ci].get();
}

// The common tail of a paid service: the contact earns, the cash pays.
ActionResult Paid(Character* contact, int32_t price, double earned) {
    // earned is a double. Upgrades, campaigns, shows and cameras pass the full price, while
    // supplies pass a tenth. Each caller has already checked the cash before this point.
    AdjustRelation(contact, earned);
    GameState.Cash -= price;
    return ActionResult{.Changed = true, .UpdateScreen = true};
}

} // namespace

// The three kinds share one path through a pointer to the chosen level field. Repair is the
// fallback when kind is neither Tableware nor Equipment.
ActionResult UpgradeInterior(Upgrade kind) {
    Property* p = SelectedPropertyRecord();
    Character* contact = SelectedContact();
    const BarDescr* d = DescrOf(p);
    if (!p || !contact || !d) return {};
    int32_t* level = &p->RepairLevel;
    const char* what = "repair";
    if (kind == Upgrade::Tableware) {
        level = &p->TablewareLevel;
        what = "tableware";
    } else if (kind == Upgrade::Equipment) {
        level = &p->EquipmentLevel;
        what = "equipment";
    }
    // The price uses the level before the increment, so the first upgrade of a kind is priced at
    // level 0.
    const int32_t price = UpgradePrice(*level, d->Capacity, contact->Relation);
    if (GameState.Cash < price) return NotEnoughCash(price, "Upgrading Interior");
    // The increment goes through the pointer, so the log line shows the new level: level 2 becomes
    // 3 and the text reads "to 3".
    ++*level;
    AddLogEntry(
        p, std::string("You've improved ") + what + " level to " + std::to_string(*level) + ".",
        lkNotice);
    return Paid(contact, price, price);
}

namespace {
ActionResult StartProgram(int32_t category, int32_t base, bool campaign) {
    Property* p = SelectedPropertyRecord();
    Character* contact = SelectedContact();
    if (!p || !contact || category < 1 || category > 11) return {};
    // The base is 800 for a campaign and 400 for a show, both reduced through DiscountedPrice by
    // the contact's Relation.
    const int32_t price = DiscountedPrice(base, contact->Relation);
    if (GameState.Cash < price) return NotEnoughCash(price, "Ordering Service");
    const std::string name = GetVisitorNameByEnum(category);
    if (campaign) {
        p->AdCampaign[category] = 75;
        AddLogEntry(p, "You've started an advertising campaign targeted at " + name + ".",
                    lkNotice);
    } else {
        p->ShowProgram[category] = 75;
        AddLogEntry(p, "You've started a show program targeted at " + name + ".", lkNotice);
    }
    return Paid(contact, price, price);
}
} // namespace

ActionResult OrderCampaign(int32_t category) {
    return StartProgram(category, 800, true);
}
ActionResult OrderShow(int32_t category) {
    return StartProgram(category, 400, false);
}

ActionResult OrderHiddenCameras() {
    Property* p = SelectedPropertyRecord();
    Character* contact = SelectedContact();
    const BarDescr* d = DescrOf(p);
    if (!p || !contact || !d) return {};
    // The base grows with the building's capacity: a capacity of 20 gives 10,000 before the
    // discount.
    const int32_t price = DiscountedPrice(d->Capacity * 500, contact->Relation);
    if (GameState.Cash < price) return NotEnoughCash(price, "Ordering Service");
    // The money check runs first, so a player short of cash gets the money message even when no
    // worker needs watching.
    if (UnobservedWorkers(*p, *d) == 0) {
        return ActionResult{.Prompt = PromptKind::Message,
                            .Text = "You have no new workers to keep your eye on.",
                            .Caption = "Ordering Service"};
    }
    p->SupervisionLeft = 100;
    AddLogEntry(p, "You've started to observe your workers.", lkNotice);
    // Charged once: the contact earns the price and the cash pays it here only.
    return Paid(contact, price, price);
}

// Counts only open positions that have a worker. An empty slot, or a worker whose honesty is
// already known, adds nothing, and a total of 0 makes OrderHiddenCameras refuse.
int32_t UnobservedWorkers(const Property& p, const BarDescr& d) {
    int32_t n = 0;
    for (int32_t slot = 0; slot < VacancyCount; ++slot) {
        if (!d.Vacancies[slot].Open) continue;
        const int32_t w = FindWorkerInSlot(p.BarId, slot);
        if (w >= 0 && !GameState.Characters[w]->HonestyKnown) ++n;
    }
    return n;
}

// Clamps first: NaN, infinities and negatives count as 0, and anything above 100 counts as 100, so
// the result stays in 0..100. For example, 37.8 truncates to 37 and orders 63.
int32_t FullSuppliesUnits(double supplies) {
    if (!std::isfinite(supplies) || supplies < 0) supplies = 0;
    if (supplies > 100) supplies = 100;
    return 100 - static_cast<int32_t>(std::trunc(supplies));
}

ActionResult BuySupplies(SuppliesOrder order) {
    Property* p = SelectedPropertyRecord();
    Character* contact = SelectedContact();
    if (!p || !contact) return {};
    // Five and Twenty are fixed amounts. Full orders the whole units missing up to 100.
    const int32_t units = order == SuppliesOrder::Five     ? 5
                          : order == SuppliesOrder::Twenty ? 20
                                                           : FullSuppliesUnits(p->Supplies);
    const int32_t price = SuppliesPrice(units, contact->Relation);
    if (GameState.Cash < price) return NotEnoughCash(price, "Replentishing Supplies");
    // The fraction is kept: 37.8 plus a full order of 63 gives 100.8.
    p->Supplies += units;
    AddLogEntry(p, "You've added " + std::to_string(units) + " units to the supplies.", lkNotice);
    // The supplier earns a tenth of the price, rounded down by integer division, where the other
    // services pass the whole price.
    return Paid(contact, price, price / 10);
}

// A level outside 0..4 leaves BribeLevel as it was and reports no change.
ActionResult SetOfficialLevel(int32_t level) {
    Property* p = SelectedPropertyRecord();
    if (!p || level < 0 || level > 4) return {};
    p->BribeLevel = level;
    return ActionResult{.Changed = true, .UpdateScreen = true};
}
