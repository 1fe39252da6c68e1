// SPDX-FileCopyrightText: 2026 The Mnemora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

// A window that start-up makes without its controls: they are made the first time anything asks
// for them, or for the window's size or place, or shows it. Most windows are never opened in a
// run, and their controls, fonts and drawings were a good part of the start.
class ControlsLater
{
public:
    virtual ~ControlsLater() = default;
    virtual void MakeControls() = 0;

    // Makes the controls of window if it is one that waits for them.
    static void makeFor(QWidget* window)
    {
        if (auto* later = dynamic_cast<ControlsLater*>(window))
            later->MakeControls();
    }
};

// A form's controls, made by the form's own function on first use of `->`.
template <typename Ui> class ControlsOnFirstUse
{
public:
    ControlsOnFirstUse(std::unique_ptr<Ui> ui, std::function<void()> make)
        : m_ui(std::move(ui))
        , m_make(std::move(make))
    {
    }

    Ui* operator->() const
    {
        make();
        return m_ui.get();
    }
    Ui& operator*() const { return *operator->(); }
    Ui* get() const { return operator->(); }
    bool made() const { return m_made; }
    void make() const
    {
        if (m_made)
            return;
        m_made = true; // first: the making itself goes through `->`
        m_make();
    }
    // For the making only, which fills it.
    Ui* unmade() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui> m_ui;
    std::function<void()> m_make;
    mutable bool m_made = false;
};
