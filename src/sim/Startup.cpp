// Start-up, shut-down, a new game and the generation of people.
#include "sim/Startup.h"

#include "model/BarDescrFile.h"
#include "model/Game.h"
#include "model/Tables.h"
#include "model/Text.h"
#include "sim/Format.h"
#include "sim/Names.h"
#include "sim/Random.h"

#include <cmath>
#include <ctime>
#include <vector>

namespace {

// Indexed by difficulty 0..3; StartingCashFor and VisitorSpendingFactor guard the index.
constexpr int32_t StartingCash[4] = {80000, 50000, 35000, 25000};
constexpr double SpendingFactor[4] = {1.5, 1.0, 0.85, 0.7};
// Each of the ten start-up attempts adds a candidate with chance 0.75, about 7.5 on average.
constexpr int CandidateAttempts = 10;

double Clamp01(double v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

} // namespace

int32_t StartingCashFor(int difficulty) {
    return difficulty >= 0 && difficulty < 4 ? StartingCash[difficulty] : 0;
}

double VisitorSpendingFactor(int difficulty) {
    return difficulty >= 0 && difficulty < 4 ? SpendingFactor[difficulty] : 1.0;
}

// The simulation and presentation generators get the same seed, so a fixed seed repeats both.
void SeedStartup(std::optional<uint32_t> seed) {
    const uint32_t startSeed = seed ? *seed : static_cast<uint32_t>(std::time(nullptr));
    SeedRandom(startSeed);
    SeedPresentationRandom(startSeed);
}

// Descriptions are loaded before the state is cleared, leaving cash, time, difficulty and clock
// speed at 0.
void SimulationStartup() {
    LoadBarDescrs();
    BuildCharDescrs();

    ReleaseAllProperties();
    ReleaseAllCharacters();
    GameState.Cash = 0;
    GameState.GameTime = 0;
    GameState.Difficulty = 0;
    GameState.ClockSpeed = 0;
    GameState.GameInProgress = false;
    GameState.SelectedSlot = -1;
}

// Unlike start-up, this also drops the building descriptions.
void SimulationShutdown() {
    GameState.BarDescrs.clear();
    ReleaseAllProperties();
    ReleaseAllCharacters();
    GameState.SelectedSlot = -1;
}

// tm_year counts from 1900 and tm_mon from 0, hence the corrections; localtime_r is the POSIX
// reentrant form.
int32_t LocalDayNumber() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int32_t>(DayNumberOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
}

void NewGameOnDay(int32_t dayNumber) {
    ReleaseAllProperties();
    ReleaseAllCharacters();
    GenerateCharacters();
    BuildServices();
    // An unknown difficulty leaves the cash as it was.
    if (GameState.Difficulty < 4) GameState.Cash = StartingCashFor(GameState.Difficulty);
    // 1/48 of a day is half an hour; StartTime keeps this moment so Arrivals can tell the first
    // game day.
    GameState.GameTime = dayNumber + 1.0 / 48;
    GameState.StartTime = GameState.GameTime;
    GameState.ClockSpeed = 0;
    GameState.GameInProgress = true;
}

// Makes one fixed character per non-profession description, named by its FixedName or a random
// first name, with credit terms for the bank official and loan shark, then tries ten times to add
// candidates.
void GenerateCharacters() {
    for (const CharDescr& d : GameState.CharDescrs) {
        if (GameState.CharacterCount() >= MaxCharacters) break;
        if (d.IsProfession) continue;
        auto c = NewCharacterRecord();
        c->DescrId = d.Id;
        const std::string fixed = FieldText(d.FixedName);
        CopyText(c->Name, fixed.empty() ? RandomFirstName(d.Male != 0) : fixed);
        if (d.Role == skBankOfficial) {
            c->CreditLimit = 50000;
            c->LoanDays = 60;
            c->InterestRate = 0.1;
        } else if (d.Role == skLoanShark) {
            c->CreditLimit = 100000;
            c->LoanDays = 30;
            c->InterestRate = 0.15;
        }
        GameState.Characters.push_back(std::move(c));
    }
    for (int i = 0; i < CandidateAttempts; ++i) {
        if (GameState.CharacterCount() >= MaxCharacters) break;
        if (ChanceTest(0.75)) AddRandomCandidate();
    }
}

// A role is drawn first, uniformly among the distinct roles of profession descriptions, then a
// description of that role, so a role with many descriptions is not favoured.
void AddRandomCandidate() {
    std::vector<uint8_t> roles;
    for (const CharDescr& d : GameState.CharDescrs) {
        if (!d.IsProfession) continue;
        bool seen = false;
        for (uint8_t r : roles)
            seen = seen || r == d.Role;
        if (!seen) roles.push_back(d.Role);
    }
    if (roles.empty()) return;
    const uint8_t role = roles[RandomInt() % static_cast<int32_t>(roles.size())];

    // Contacts are never templates for candidates, whatever their role.
    std::vector<const CharDescr*> matching;
    for (const CharDescr& d : GameState.CharDescrs)
        if (d.IsProfession && d.Role == role) matching.push_back(&d);
    const CharDescr& d = *matching[RandomInt() % static_cast<int32_t>(matching.size())];

    auto c = NewCharacterRecord();
    c->DescrId = d.Id;
    CopyText(c->Name, RandomFirstName(d.Male != 0));
    c->Skill = Clamp01(RandomBetween(0.8, 1.2) * d.Skill);
    c->SecondSkill = Clamp01(RandomBetween(0.8, 1.2) * d.SecondSkill);
    c->Legality = static_cast<int32_t>(RandomBetween(0.75, 1.25) * d.Legality);

    // Skills 0.6 and 0.4 with a draw of 1.0 give u = 40, so a salary of 40, or 80 for management;
    // dividing by 5 keeps salaries in steps of 5 or 10.
    const auto u = static_cast<int32_t>(RandomBetween(0.5, 1.5) * (c->Skill + c->SecondSkill) * 40);
    const bool management = d.Role == skManagement || d.SecondRole == skManagement;
    c->Salary = (u / 5) * (management ? 10 : 5);
    // Agents earn per group instead of a salary; the same skills with a draw of 1.0 give
    // AgentIncome 50.
    if (d.Role == skAgent) {
        c->Salary = 0;
        const auto v =
            static_cast<int32_t>(RandomBetween(0.75, 1.25) * (c->Skill + c->SecondSkill) * 50);
        c->AgentIncome = (v / 5) * 5;
    }

    // Half the candidates get dishonesty 0; the rest get 25 to 100 for a non-negative draw.
    c->Dishonesty = ChanceTest(0.5) ? 0 : 25 + RandomInt() % 76;
    c->HonestyKnown = 0;
    c->Employed = 0;
    c->Viewed = 0;
    GameState.Characters.push_back(std::move(c));
}
