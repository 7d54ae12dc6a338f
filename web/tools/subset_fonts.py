#!/usr/bin/env python3
"""Cuts the web build's text faces down to the characters the game can show.

The characters: printable ASCII, everything in the translation tables, and every non-ASCII
character in the sources' own strings. A face listed with --whole is copied as it is (its
glyphs are chosen by code point in the sources, not by text).

  subset_fonts.py OUT_DIR --tables DIR... --sources DIR --font PATH... [--whole PATH...]
"""
import argparse
import os
import shutil
import subprocess
import sys


def characters(tables, sources):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    # The replacement mark stands in for bad text; the ellipsis ends shortened labels.
    chars.update('\ufffd\u2026')
    for d in tables:
        for name in sorted(os.listdir(d)):
            with open(os.path.join(d, name), encoding='utf-8') as f:
                chars.update(ch for ch in f.read() if ch >= ' ')
    for root, _, files in os.walk(sources):
        for name in files:
            if name.endswith(('.cpp', '.h')):
                with open(os.path.join(root, name), encoding='utf-8', errors='replace') as f:
                    chars.update(ch for ch in f.read() if ord(ch) > 0x7F and ch != '\ufffd')
    # The interface shows some labels in capitals.
    for ch in list(chars):
        chars.update(c for c in (ch.upper(), ch.lower()) if len(c) == 1)
    return ''.join(sorted(chars))


def main():
    p = argparse.ArgumentParser()
    p.add_argument('out')
    p.add_argument('--tables', nargs='+', required=True)
    p.add_argument('--sources', required=True)
    p.add_argument('--font', nargs='*', default=[])
    p.add_argument('--whole', nargs='*', default=[])
    a = p.parse_args()
    os.makedirs(a.out, exist_ok=True)
    text = characters(a.tables, a.sources)
    text_file = os.path.join(a.out, 'characters.txt')
    with open(text_file, 'w', encoding='utf-8') as f:
        f.write(text)
    for font in a.font:
        out = os.path.join(a.out, os.path.basename(font))
        # stb_truetype reads the old kerning table and no hinting.
        r = subprocess.run(['pyftsubset', font, '--text-file=' + text_file, '--output-file=' + out,
                            '--legacy-kern', '--layout-features=kern', '--no-hinting',
                            '--notdef-outline'], capture_output=True, text=True)
        if r.returncode != 0:
            sys.exit(f'subset_fonts: {font}: {r.stderr.strip()}')
    for font in a.whole:
        shutil.copyfile(font, os.path.join(a.out, os.path.basename(font)))


if __name__ == '__main__':
    main()
