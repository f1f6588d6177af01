"""What the content checks share: the list of problems, reading a data file, and the type face's characters."""
import json
import os
import shutil
import subprocess

FONT = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf"

errors = []


def error(msg):
    errors.append(msg)


def load(folder, name, required=True):
    """The JSON of a data file, or None with the problem noted: missing (when required) or not valid JSON."""
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        if required:
            error("%s is missing" % name)
        return None
    with open(path, encoding="utf-8") as f:
        try:
            return json.load(f)
        except json.JSONDecodeError as e:
            error("%s is not valid JSON: %s" % (name, e))
            return None


def font_charset():
    """Code points of the game's type face, or None when the face or fc-query is not installed."""
    if not (os.path.exists(FONT) and shutil.which("fc-query")):
        return None
    out = subprocess.run(["fc-query", "--format=%{charset}", FONT], capture_output=True, text=True).stdout
    chars = set()
    for part in out.split():
        a, _, b = part.partition("-")
        chars.update(range(int(a, 16), int(b or a, 16) + 1))
    return chars or None
