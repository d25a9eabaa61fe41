#!/usr/bin/env python3
"""Lists the try-out robots as bound from this computer, in the local database
that the application opens (under $XDG_CONFIG_HOME/movra/Databases).

Usage: seed-try-database.py <company> <robot count>
The serial numbers and names are those of movra-robot-sim --robots N.
"""
import hashlib
import os
import sqlite3
import sys

NAME = "Movra_1.0.6"
VERSION = "1.0.6"
# The robot table as the application creates it.
ROBOT_TABLE = ("CREATE TABLE IF NOT EXISTS robot (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
               "sn TEXT NOT NULL, name TEXT, map TEXT, speed FLOAT(4) DEFAULT (0.2), "
               "battery_level INTEGER DEFAULT 100, battery_lefttime TEXT, battery_usedtime TEXT)")


def main():
    count = int(sys.argv[2])
    # Like the rest of the data root: the user's alone, the database's journals too.
    os.umask(0o077)
    home = os.environ.get("XDG_CONFIG_HOME") or os.path.expanduser("~/.config")
    directory = os.path.join(home, "movra", "Databases")
    os.makedirs(directory, mode=0o700, exist_ok=True)
    base = os.path.join(directory, hashlib.md5(NAME.encode()).hexdigest())
    if not os.path.exists(base + ".ini"):
        with open(base + ".ini", "w") as ini:
            ini.write("[General]\nDescription=The movra local storage.\nDriver=QSQLITE\n"
                      f"EstimatedSize=1000000\nName={NAME}\nVersion={VERSION}\n")
    for made in (base + ".ini", base + ".sqlite"):
        if os.path.exists(made):
            os.chmod(made, 0o600)
    with sqlite3.connect(base + ".sqlite") as db:
        db.execute(ROBOT_TABLE)
        for n in range(1, count + 1):
            sn = f"Movra.01.{n:012x}"
            if not db.execute("SELECT 1 FROM robot WHERE sn = ?", (sn,)).fetchone():
                db.execute("INSERT INTO robot (sn, name) VALUES (?, ?)", (sn, f"Movra {n}"))


if __name__ == "__main__":
    main()
