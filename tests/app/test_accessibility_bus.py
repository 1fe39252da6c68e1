# SPDX-FileCopyrightText: 2026 The Mnemora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader reads: the real program, run on a private X display with its own D-Bus
session and accessibility bus, read from outside through AT-SPI as Orca would.

Usage (CTest runs it so): tools/with-x-display python3 test_accessibility_bus.py PROGRAM SOURCES
PROGRAM is the built program, SOURCES the sample Sources.txt it is started with.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

PROGRAM = SOURCES = None
WAIT = 20.0  # seconds; the program is usually on the bus within one


def wait_for(what, probe, timeout=WAIT):
    """Polls probe() until it returns something true; fails with `what` after the timeout."""
    end = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except Exception:  # the tree changes under us while the program starts
            found = None
        if found:
            return found
        if time.monotonic() > end:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.1)


class AccessibilityBus(unittest.TestCase):
    def setUp(self):
        # pyatspi's calls into the GObject bindings are deprecated but still the way in.
        warnings.simplefilter("ignore", DeprecationWarning)
        warnings.simplefilter("ignore", ImportWarning)
        import pyatspi  # python3-pyatspi
        self.atspi = pyatspi
        folder = tempfile.mkdtemp(prefix="mnemora-a11y-")
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copyfile(SOURCES, os.path.join(folder, "Sources.txt"))
        # Qt's bridge to the bus starts only when a screen reader is on, or when told to.
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program = subprocess.Popen([PROGRAM], cwd=folder, env=environment)
        self.addCleanup(self.stop)
        self.app = wait_for("the program on the accessibility bus", self.application)

    def stop(self):
        if self.program.poll() is None:
            self.program.kill()
        self.program.wait(timeout=10)

    def application(self):
        if self.program.poll() is not None:
            raise RuntimeError(f"the program ended with {self.program.returncode}")
        for app in self.atspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.program.pid:
                return app
        return None

    def find(self, predicate, node=None, depth=0):
        """The first accessible object below node (the program) that predicate accepts."""
        node = self.app if node is None else node
        if predicate(node):
            return node
        if depth < 12:
            for child in node:
                if child is not None:
                    found = self.find(predicate, child, depth + 1)
                    if found is not None:
                        return found
        return None

    def described(self, description):
        """A control found by what it is, as a screen reader names a value's control."""
        return wait_for(f'the control described "{description}"',
                        lambda: self.find(lambda o: o.description == description))

    def button(self, caption):
        return wait_for(f'the button "{caption}"',
                        lambda: self.find(lambda o: o.getRole() == self.atspi.ROLE_PUSH_BUTTON
                                          and o.name == caption))

    def assertReads(self, control, expected, what):
        """The control's name, read afresh from the program, becomes `expected`."""
        def reads():
            control.clear_cache()
            return control.name == expected
        try:
            wait_for(what, reads, timeout=5)
        except AssertionError:
            control.clear_cache()
            self.fail(f'{what} reads "{control.name}", not "{expected}"')

    def press(self, button):
        """Presses the button through the bus once it can be pressed (Qt offers no action on a
        disabled button)."""
        def press_action():
            button.clear_cache()
            action = button.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            return (action, names.index("Press")) if "Press" in names else None
        action, index = wait_for(f'"{button.name}" to take a press', press_action, timeout=5)
        self.assertTrue(action.doAction(index))

    def focused(self, control):
        control.clear_cache()
        return control.getState().contains(self.atspi.STATE_FOCUSED)

    def key(self, keysym):
        """A key press as the keyboard gives it, to the window that has the focus."""
        self.atspi.Registry.generateKeyboardEvent(keysym, None, self.atspi.KEY_SYM)

    def test_item_counter_reads_its_value(self):
        counter = self.described("Item counter")
        self.assertEqual(counter.getRole(), self.atspi.ROLE_LABEL)
        self.assertReads(counter, "1 of 14", "the item counter of the sample file")
        self.press(self.button("Next"))
        self.assertReads(counter, "2 of 14", "the item counter after Next")

    def test_right_and_wrong_counts_read_their_values(self):
        # A test of three questions, started as a user does: the count typed, then Enter.
        box = wait_for("the test-question box",
                       lambda: self.find(lambda o: o.name == "Number of test questions"
                                         and o.getRole() == self.atspi.ROLE_TEXT))
        self.assertTrue(box.queryComponent().grabFocus())
        wait_for("the focus in the test-question box", lambda: self.focused(box), timeout=5)
        self.assertTrue(box.queryEditableText().setTextContents("3"))
        self.key(0xFF0D)  # Return
        right, wrong = self.described("Correct answers"), self.described("Wrong answers")
        self.assertReads(right, "0", "the right count as the test starts")
        self.assertReads(wrong, "0", "the wrong count as the test starts")
        panel = self.described("Answer panel")
        self.assertReads(panel, "?", "the answer panel")
        self.key(0xFF54)  # Down reveals the answer
        self.press(self.button("Correct"))
        self.assertReads(right, "1", "the right count after Correct")
        self.key(0xFF54)
        self.press(self.button("Oops!"))
        self.assertReads(wrong, "1", "the wrong count after Oops!")
        self.assertReads(right, "1", "the right count after Oops!")


def main():
    global PROGRAM, SOURCES
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    PROGRAM, SOURCES = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if os.environ.get("MNEMORA_NO_X_DISPLAY"):
        print("skipped: " + os.environ["MNEMORA_NO_X_DISPLAY"])
        return 0
    # A private D-Bus session, so that the accessibility bus it starts, and its registry, are
    # this test's alone and end with it.
    if not os.environ.get("MNEMORA_PRIVATE_SESSION_BUS"):
        runner = shutil.which("dbus-run-session")
        if not runner:
            sys.exit("dbus-run-session (package dbus) is needed")
        environment = dict(os.environ, MNEMORA_PRIVATE_SESSION_BUS="1")
        return subprocess.call([runner, "--", sys.executable, os.path.abspath(__file__)] + sys.argv[1:],
                               env=environment)
    run = unittest.main(argv=sys.argv[:1], exit=False, verbosity=2)
    return 0 if run.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
