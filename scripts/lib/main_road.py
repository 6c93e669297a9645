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
    user.sees_no("E-mail")

with user.step("Close the window"):
    user.close()

user.finish()
