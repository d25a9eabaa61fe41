#!/usr/bin/env python3
"""Makes a data home for a benchmark run: <count> robots bound from this
computer (the serial numbers of movra-robot-sim --robots) and an operator of
<company>, so that the application logs in as soon as it starts.

Usage: seed-bench-home.py <config dir> <company> <robot count>
"""
import glob
import os
import sqlite3
import subprocess
import sys
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
# The operator table as the application creates it.
USER_TABLE = ("CREATE TABLE IF NOT EXISTS user (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
              "user TEXT NOT NULL, company TEXT)")


def main():
    config, company, count = sys.argv[1], sys.argv[2], sys.argv[3]
    env = dict(os.environ, XDG_CONFIG_HOME=config)
    subprocess.run([sys.executable, os.path.join(HERE, "..", "..", "scripts", "seed-try-database.py"), company, count],
                   env=env, check=True)
    # The one database that the try-out seeding made.
    (database,) = glob.glob(os.path.join(config, "movra", "Databases", "*.sqlite"))
    with sqlite3.connect(database) as db:
        db.execute(USER_TABLE)
        if not db.execute("SELECT 1 FROM user").fetchone():
            db.execute("INSERT INTO user (user, company) VALUES (?, ?)",
                       ("PC_" + uuid.uuid4().hex.upper(), company))


if __name__ == "__main__":
    main()
