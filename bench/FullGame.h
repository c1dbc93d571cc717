// A full game for the benchmarks: 6 properties, 50 groups each, every one of the
// 20 positions filled, 180 characters; Restore puts it back after a run changed it.
#pragma once

#include "model/Game.h"
#include "model/Tables.h"
#include "model/Text.h"
#include "sim/Format.h"
#include "sim/PropertyDay.h"
#include "sim/Random.h"
#include "sim/Startup.h"
#include "support/TestEnv.h"

#include <memory>
#include <vector>

// Builds a fixed, fully stocked game into GameState once, then keeps value copies of its property
// and character records so Restore can rebuild them before each benchmark run.
struct FullGame {
    std::vector<Property> Properties;
    std::vector<Character> Characters;
    double Time = 0;
    int32_t Cash = 0;

    FullGame() {
        ResetGameState();
        // One role per position, in position order; MakeBarDescr gets the same 20 for every
        // building, so each property wants the same mix.
        const std::vector<uint8_t> kinds = {
            skManagement, skCooking,    skCooking,       skDrinks,        skDrinks,
            skServing,    skServing,    skServing,       skCleanness,     skCleanness,
            skDanceFloor, skDanceFloor, skEntertainment, skEntertainment, skEntertainment,
            skSecurity,   skSecurity,   skAgent,         skAgent,         skCooking};
        for (int32_t id = 1; id <= MaxProperties; ++id)
            GameState.BarDescrs.push_back(MakeBarDescr(id, 100000, 50, kinds, "club"));
        // Potential for every visitor type from 1 up is set to 1000; type 0 keeps what
        // MakeBarDescr gave it.
        for (BarDescr& d : GameState.BarDescrs)
            for (int t = 1; t < VisitorTypeCount; ++t)
                d.Potential[t] = 1000;
        BuildCharDescrs();
        // A fixed seed makes the candidates and groups the same in every construction, so timings
        // of separate runs compare.
        SeedRandom(11);
        GameState.Difficulty = 1;
        NewGameOnDay(static_cast<int32_t>(DayNumberOf(2026, 3, 1)));
        GameState.Cash = 10000000;
        // Buy all six; fill every position with a candidate of its kind.
        for (int32_t i = 0; i < MaxProperties; ++i) {
            // Properties are pushed straight into GameState, with no purchase step.
            auto p = NewPropertyRecord();
            const BarDescr& d = GameState.BarDescrs[i];
            p->BarId = d.Id;
            CopyText(p->Name, "Club");
            p->Value = d.Value;
            p->Supplies = 100;
            for (int t = 0; t < 12; ++t)
                p->Potential[t] = d.Potential[t];
            GameState.Properties.push_back(std::move(p));
        }
        GameState.SelectedProperty = 0;
        for (int32_t i = 0; i < MaxProperties; ++i) {
            Property* p = GameState.Properties[i].get();
            const BarDescr& d = GameState.BarDescrs[i];
            for (int32_t slot = 0; slot < VacancyCount; ++slot) {
                Character* c = nullptr;
                // Draws candidates until one has the role this position wants, removing each
                // mismatch, so before the top-up only hires stay in the list.
                while (!c) {
                    AddRandomCandidate();
                    Character* last = GameState.Characters.back().get();
                    if (DescrOf(last)->Role == d.Vacancies[slot].Kind)
                        c = last;
                    else
                        GameState.Characters.pop_back();
                }
                c->Employed = 1;
                c->EmployerId = p->BarId;
                c->SlotIndex = slot;
            }
            bool full = false;
            int32_t pos = 0;
            // Groups are added until the property holds 50.
            while (p->GroupCount < 50)
                AddVisitorGroup(p, &d, 0, full, &pos);
        }
        // Tops the character list up to MaxCharacters with unemployed candidates.
        while (GameState.CharacterCount() < MaxCharacters)
            AddRandomCandidate();
        // Value copies; GameState keeps owning its own records.
        for (const auto& p : GameState.Properties)
            Properties.push_back(*p);
        for (const auto& c : GameState.Characters)
            Characters.push_back(*c);
        Time = GameState.GameTime;
        Cash = GameState.Cash;
    }

    // Puts the full game back after a day changed it.
    void Restore() {
        // Each record is rebuilt in a fresh unique_ptr, so pointers into the previous run's
        // records no longer hold. Only the records, time, cash and three selections are reset; the
        // building tables and other fields stay as the run left them.
        GameState.Properties.clear();
        for (const Property& p : Properties)
            GameState.Properties.push_back(std::make_unique<Property>(p));
        GameState.Characters.clear();
        for (const Character& c : Characters)
            GameState.Characters.push_back(std::make_unique<Character>(c));
        GameState.GameTime = Time;
        GameState.Cash = Cash;
        GameState.SelectedProperty = 0;
        GameState.SelectedCharacter = -1;
        GameState.SelectedGroup = -1;
    }
};
