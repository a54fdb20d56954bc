/*
 * A board wired to a host that records what the window would show, brought to its startup state,
 * for tests that type keys and then check the state, messages, beeps, scrolling and busy pointer.
 * Members are built in declaration order, so the board is built after the settings, record, host
 * and measurer it is handed.
 */
#pragma once

// A board with a fixed measurer and a host that records what the window would show.

#include "app/board.h"
#include "app/boardhost.h"
#include "model/divisionrecord.h"
#include "model/settings.h"
#include "render/canvas.h"

#include <QStringList>

struct FakeHost : BoardHost {
    QStringList messages; // "title: text"
    int beeps = 0;
    int scroll = 0;
    int scrollRange = 1123;
    int busyDepth = 0;
    int maxBusyDepth = 0;
    QList<bool> companionCalls;

    void Message(const QString& text, const QString& title, Icon) override {
        messages << title + QStringLiteral(": ") + text;
    }
    void Beep() override { ++beeps; }
    void SetCompanionsEnabled(bool enabled) override { companionCalls << enabled; }
    void SetBusyPointer(bool busy) override {
        // Nested busy calls: true, true, false, false leaves busyDepth 0 and maxBusyDepth 2.
        busyDepth += busy ? 1 : -1;
        maxBusyDepth = std::max(maxBusyDepth, busyDepth);
    }
    int ScrollBarPosition() const override { return scroll; }
    void SetScrollBarPosition(int position) override {
        // Kept within 0..scrollRange, so 1500 becomes 1123 and -5 becomes 0.
        scroll = std::clamp(position, 0, scrollRange);
    }
    std::optional<ShouJoukenBoxes> boxes;
    std::optional<ShouJoukenBoxes> QuotientConditionBoxes() const override { return boxes; }
};

struct BoardFixture {
    FixedMeasurer measurer;
    Settings s;
    WarizanKiroku w;
    FakeHost host;
    Board board{s, w, host, measurer};

    BoardFixture() { Start(); }

    void Start() {
        // Runs first, so the font size read below is the corrected one.
        ApplyStartupCorrections(s);
        board.ApplyPalette();
        // The second size is 40% of FONTSIZE, truncated: a FONTSIZE of 40 gives 16.
        board.ApplyFont(s.FONTSIZE, static_cast<int>(s.FONTSIZE * 0.4));
        board.SetWindowSize(800, 600);
        board.ClearBoard();
    }

    BoardState& b() { return board.State(); }
    void Type(const QString& keys) { board.TypeText(keys); }
};
