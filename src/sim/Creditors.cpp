// The creditors' day: overdue debts grow, lenders lose goodwill, warn, send
// bandits or seize a property.
#include "model/Game.h"
#include "model/GameHost.h"
#include "model/Tables.h"
#include "model/Text.h"
#include "sim/Format.h"
#include "sim/MoneyMath.h"
#include "sim/Prices.h"
#include "sim/PropertyDay.h"
#include "sim/PropertyLog.h"
#include "sim/Random.h"
#include "sim/Stats.h"

#include <string>

namespace {

// Nothing happens for a building worth 100 or less, or when the one-in-three draw fails. Otherwise
// a shark with Relation above -75 only logs a demand.
void LoanSharkVisit(Character& shark, Property& target, const BarDescr& d) {
    if (target.Value <= 100 || !ChanceTest(0.333)) return;
    const std::string who = FieldText(shark.Name);
    const std::string name = FieldText(d.Name);
    if (shark.Relation > -75) {
        AddLogEntry(&target, who + " wants his money back.", lkBad);
        return;
    }
    // The amount is cut down to whole hundreds: a draw of 5,678 plus 1,000 gives 6,678, which
    // becomes 6,600.
    int32_t damage = (RandomInt() % 11000 + 1000) / 100 * 100;
    // The value never drops below 100 here: a 3,000 building hit for 6,600 keeps 100.
    target.Value = target.Value - damage > 100 ? target.Value - damage : 100;
    std::string text =
        PickPhrase({" and his bandits caused some damage to your property.",
                    " sent his guys with clubs to your %N. They've broken some stuff.",
                    " sent his bandits to your %N. They've damaged some equipment.",
                    " and his gang inflicted some damage to your building."});
    AddLogEntry(&target, who + FillPhrase(text, std::string(), name), lkBad);
    int32_t i = 0;
    // i advances only past a group that stays; after a removal the same index is checked again.
    // Groups with a non-zero SecurityEffect always stay, and the others leave on a one-in-three
    // draw.
    while (i < target.GroupCount) {
        if (target.Groups[i].SecurityEffect != 0 || !ChanceTest(0.333)) {
            ++i;
            continue;
        }
        AddLogEntry(&target,
                    GetVisitorNameByEnum(target.Groups[i].Type) + " consider your " + name +
                        " as unsafe and so leaving it.",
                    lkBad);
        RemoveVisitorGroup(&target, i);
    }
}

// The target comes as an index because seizing removes the property by its position.
void BankPresses(Character& bank, int32_t targetIndex, const BarDescr& d) {
    Property& target = *GameState.Properties[targetIndex];
    // The chance of a reminder is drawn every overdue day, whatever the goodwill,
    // so the draws that follow stay where they are.
    const bool remind = ChanceTest(0.333);
    // Above -75 the bank at most sends a reminder. Above -100 it warns of seizure every overdue
    // day. At -100 or below it seizes the property.
    if (bank.Relation > -75) {
        if (remind) AddLogEntry(&target, "The bank informs you that your debt is overdue.", lkBad);
    } else if (bank.Relation > -100) {
        AddLogEntry(&target,
                    "The bank is about to seize your " + FieldText(d.Name) +
                        " in order to settle the debt.",
                    lkBad);
    } else {
        // The debt is cleared along with the seizure, so CreditorsDay skips this lender from then
        // on, as it passes over any Debt of 0 or less.
        bank.DueDay = 0;
        bank.Debt = 0;
        ShowMessageBox("Your " + FieldText(target.Name) +
                           " has been seized by the bank in order to settle the debt.",
                       "Quelbrin");
        RemoveProperty(targetIndex);
        ++GameStats.Seizures;
        HostReturnToDefaultPage();
    }
}

} // namespace

// Only debts past DueDay count. Goodwill falls by Debt/25 before interest is added: a debt of
// 5,000 costs 200.
void CreditorsDay() {
    const int32_t today = Today();
    for (int32_t i = 0; i < GameState.CharacterCount(); ++i) {
        Character& c = *GameState.Characters[i];
        if (c.Debt <= 0 || c.DueDay >= today) continue;
        const CharDescr* cd = DescrOf(&c);
        if (!cd || (cd->Role != skBankOfficial && cd->Role != skLoanShark)) continue;
        AdjustRelation(&c, -(c.Debt / 25));
        // A term of 0 days or less (bad data) counts as one day.
        const int32_t days = c.LoanDays > 0 ? c.LoanDays : 1;
        // One day's interest is RelationFactor times the debt, divided by the loan term in days,
        // and added to the debt.
        c.Debt = HoldInt32(RelationFactor(c.Relation, c.InterestRate) * c.Debt / days + c.Debt);
        if (GameState.PropertyCount() == 0) continue;
        // A new target is drawn on the first overdue day, or whenever the stored index no longer
        // fits the property list, for example after a removal. Otherwise the same property stays
        // targeted.
        if (today == static_cast<int64_t>(c.DueDay) + 1 || c.SeizeTarget < 0 ||
            c.SeizeTarget >= GameState.PropertyCount())
            c.SeizeTarget = RandomInt() % GameState.PropertyCount();
        Property& target = *GameState.Properties[c.SeizeTarget];
        const BarDescr* d = DescrOf(&target);
        if (!d) continue;
        if (cd->Role == skLoanShark)
            LoanSharkVisit(c, target, *d);
        else
            BankPresses(c, c.SeizeTarget, *d);
    }
}
