"""Uses the real `pevra` as a person would: finds controls by their accessible names and works them with real input."""

import contextlib
import os
import subprocess
import time
from pathlib import Path

import pyatspi
from gi.repository import GLib
from PIL import ImageGrab
from Xlib import X, display, protocol

PATIENCE = 60  # seconds; long enough for a busy machine
FIELDS = (pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT)


class StepFailed(Exception):
    pass


def run(*command):
    return subprocess.run([str(word) for word in command], check=True, stdout=subprocess.PIPE, text=True).stdout


class Visitor:
    def __init__(self, folder):
        self._folder = Path(folder).resolve()
        self._folder.mkdir(parents=True, exist_ok=True)
        for old in [*self._folder.glob("*.png"), *self._folder.glob("pevra.log")]:
            old.unlink()
        self._steps = 0
        self._screen = display.Display()
        self._pevra = None
        self._frame = None

        # The desktop's accessibility bus is there; the application is asked to show itself on it.
        os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

    @contextlib.contextmanager
    def step(self, title):
        """Leaves a screenshot of how the step ended; a step that fails ends the program."""
        self._steps += 1
        name = f"{self._steps:02}-{title.lower().replace(' ', '-')}"
        try:
            yield
        except (StepFailed, subprocess.SubprocessError) as failure:
            ImageGrab.grab().save(self._folder / f"{name}-failed.png")
            raise SystemExit(f"FAILED  {title}: {failure}\nThe screenshots and the log are in {self._folder}")
        if self._pevra:
            time.sleep(0.5)  # Lets transitions end before the picture.
            self._picture().save(self._folder / f"{name}.png")
        print(f"ok      {title}", flush=True)

    def finish(self):
        print(f"The screenshots are in {self._folder}")

    def open(self):
        with open(self._folder / "pevra.log", "a") as log:
            self._pevra = subprocess.Popen(["pevra"], stdout=log, stderr=log)
        self._await("a window", self._window)
        self._frame = self._screen.create_resource_object("window", self._window_id())
        self._await("something drawn in it", lambda: self._picture().getcolors(16) is None)
        run("xdotool", "windowfocus", "--sync", self._frame.id)  # There is no window manager to do it.

    def close(self):
        """Asks the window to close, as its close button does, and expects a clean exit."""
        atom = self._screen.intern_atom
        request = (32, [atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0])
        self._frame.send_event(
            protocol.event.ClientMessage(window=self._frame, client_type=atom("WM_PROTOCOLS"), data=request))
        self._screen.sync()
        if status := self._pevra.wait(PATIENCE):
            raise StepFailed(f"pevra ended with status {status}")
        self._pevra = None

    def sandbox(self, *command):
        run("pevra-sandbox", *command)

    def sees(self, text):
        self._await(f'"{text}"', lambda: self._find(text))

    def sees_no(self, text):
        self._await(f'"{text}" to go', lambda: self._window() and not self._find(text))

    def sees_moving_picture(self):
        """The window changes several times over, and over more of it than a spinner covers."""
        frames = []

        def moves():
            frame = self._picture().convert("L").resize((32, 20)).tobytes()
            if not frames or sum(abs(new - old) > 2 for new, old in zip(frame, frames[-1])) > 8:
                frames.append(frame)
            return len(frames) > 5

        self._await("a moving picture", moves)

    def click(self, text):
        self._click(f'something to click called "{text}"', text, lambda control: control.getRole() not in FIELDS)

    def fill(self, label, text):
        self._click(f'a field called "{label}"', label, lambda control: control.getRole() in FIELDS)
        self.press("ctrl+a")
        run("xdotool", "type", "--", text)

    def press(self, keys):
        run("xdotool", "key", keys)

    def _click(self, what, text, suits):
        places = []

        def is_usable(control):
            states = control.getState()
            return suits(control) and all(map(states.contains, (pyatspi.STATE_ENABLED, pyatspi.STATE_FOCUSABLE)))

        def has_come_to_rest():
            control = self._find(text, is_usable)
            places.append(control and self._box(control))
            return control and places[-2:] == [places[-1]] * 2

        self._await(what, has_come_to_rest)
        left, top, right, bottom = places[-1]
        run("xdotool", "mousemove", (left + right) // 2, (top + bottom) // 2, "click", 1)

    def _await(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            if self._pevra.poll() is not None:
                raise StepFailed(f"pevra ended with status {self._pevra.returncode} while waiting for {what}")
            with contextlib.suppress(GLib.Error):  # A control went away while it was being read.
                if condition():
                    return
            time.sleep(0.1)
        names = dict.fromkeys(control.name for control in self._showing(self._window()) if control.name)
        raise StepFailed(f"waited in vain for {what}; the window shows: {' | '.join(names)}")

    def _find(self, text, suits=lambda control: True):
        """The first control of that name, else the first whose name holds the text."""
        # A password field has no name, only a description.
        named = [(control.name or control.description, control) for control in self._showing(self._window())]
        matches = [(name != text, control) for name, control in named if text in name and suits(control)]
        return min(matches, key=lambda match: match[0])[1] if matches else None

    def _showing(self, control):
        if control is not None and control.getState().contains(pyatspi.STATE_SHOWING):
            yield control
            for child in control:
                yield from self._showing(child)

    def _window(self):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == self._pevra.pid:
                return next(iter(application), None)
        return None

    def _window_id(self):
        return int(run("xdotool", "search", "--sync", "--onlyvisible", "--pid", self._pevra.pid).split()[0])

    def _box(self, control):
        left, top, width, height = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return left, top, left + width, top + height

    def _picture(self):
        place = self._frame.get_geometry()
        return ImageGrab.grab((place.x, place.y, place.x + place.width, place.y + place.height))
