#!/usr/bin/python3 -B
"""main_road.py FOLDER: walks the main road through the real application and leaves a screenshot of each step."""

import sys

from visitor import Visitor

user = Visitor(sys.argv[1])

with user.step("Welcome"):
    user.open()
    user.sees("Log in")

with user.step("Wrong password"):
    user.click("Log in")
    user.fill("E-mail", "demo@pevra.example")
    user.fill("Password", "a-wrong-guess")
    user.press("Return")
    user.sees("Invalid e-mail or password.")

with user.step("Log in"):
    user.fill("Password", "open-sesame")
    user.click("Log in")
    user.sees("Dana Rivers")
    user.sees("Front Door")
    user.sees("Missed call")

with user.step("Filter the activity"):
    user.click("Motion")
    user.sees_no("Missed call")

with user.step("Play a recording"):
    user.click("All")
    user.click("Missed call")
    user.sees("Pause")
    user.sees_moving_picture()

with user.step("Someone presses the button"):
    user.sandbox("press")
    user.sees("Someone is at the door")
    user.sees_moving_picture()

with user.step("Answer"):
    user.click("Answer")
    user.sees("Hang up")
    user.sees_moving_picture()

with user.step("Hang up"):
    user.click("Hang up")
    user.sees_no("Someone is at the door")

with user.step("Still logged in after a restart"):
    user.close()
    user.open()
    user.sees("Missed call")

with user.step("Log out"):
    user.click("Log out")
    user.click("Yes")
    user.sees("Log in")

with user.step("Close the window"):
    user.close()

user.finish()
