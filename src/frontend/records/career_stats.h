/// The career screen, which is filled once from the store, and the screen that explains it and can erase
/// everything.
#pragma once

#include "engine/ui/text.h"
#include "frontend/records/career.h"
#include "state/enums.h"

namespace zv {

class CareerStats : public Component {
public:
    struct Figures {
        Ref<Text> planes;
        Ref<Text> crashes;
        Ref<Text> ppc;
        Ref<Text> time;
        Ref<Text> competence;
    };

    struct AirportRow {
        Figures figures;
        Ref<Text> ranklevel;
        Ref<Text> ranklevelexp;
        std::array<Ref<Object>, Rank::grades.size()> badges;
    };

    // Set by the scene.
    std::array<AirportRow, allAirports.size()> airports; ///< By `Airport`.
    Figures total;

    void selectIntro();
    void selectExplanation();

private:
    void start() override;
};

class CareerStatsExplained : public Component {
public:
    /// Set by the scene: asks whether to erase.
    Ref<Object> panel;

    void selectErase() { panel->setActive(true); }
    void selectCancel() { panel->setActive(false); }
    /// Erases the whole store, from the disk too: the settings and the first-run marks as well as the
    /// records.
    void selectDelete();
    void selectBack();

private:
    void start() override { selectCancel(); }
};

} // namespace zv
