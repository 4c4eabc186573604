#!/usr/bin/env python3
"""Three-way merge of a translation table, message by message.

Git's line merge cannot merge two branches that each append messages to the same
table: it pairs the closing tags of different messages. This driver merges by message
id instead. Usage (git merge driver): merge-translations.py BASE OURS THEIRS
It writes the result to OURS and exits 1 only when one message was changed differently
on both sides (ours is kept then, and the id is printed)."""
import re
import sys

MESSAGE = re.compile(r'[ \t]*<message\b[^>]*\bid="([^"]+)"[^>]*>.*?</message>[ \t]*\n?', re.S)


def split(text):
    messages = {}
    order = []
    for m in MESSAGE.finditer(text):
        block = m.group(0)
        if not block.endswith("\n"):
            block += "\n"
        if m.group(1) not in messages:
            order.append(m.group(1))
        messages[m.group(1)] = block
    first = MESSAGE.search(text)
    last = None
    for last in MESSAGE.finditer(text):
        pass
    head = text[: first.start()] if first else text
    tail = text[last.end():] if last else ""
    return head, messages, order, tail


def main():
    base_path, ours_path, theirs_path = sys.argv[1:4]
    read = lambda p: open(p, encoding="utf-8").read()
    base, ours, theirs = split(read(base_path)), split(read(ours_path)), split(read(theirs_path))
    if not ours[1] and not theirs[1]:
        return 0
    head, tail = ours[0], ours[3]
    if not ours[1]:
        head, tail = theirs[0], theirs[3]
    b, o, t = base[1], ours[1], theirs[1]
    conflicts = []
    result = {}
    for key in dict.fromkeys(ours[2] + theirs[2] + base[2]):
        bv, ov, tv = b.get(key), o.get(key), t.get(key)
        if ov == tv:
            value = ov
        elif ov == bv:
            value = tv
        elif tv == bv:
            value = ov
        else:
            value = ov if ov is not None else tv
            conflicts.append(key)
        if value is not None:
            result[key] = value
    order = [k for k in dict.fromkeys(ours[2] + theirs[2]) if k in result]
    number = lambda k: (0, int(k.split("_")[-1])) if k.split("_")[-1].isdigit() else (1, k)
    order.sort(key=number)
    with open(ours_path, "w", encoding="utf-8") as out:
        out.write(head + "".join(result[k] for k in order) + tail)
    for key in conflicts:
        print(f"merge-translations: {ours_path}: message {key} changed on both sides; ours kept",
              file=sys.stderr)
    return 1 if conflicts else 0


if __name__ == "__main__":
    sys.exit(main())
