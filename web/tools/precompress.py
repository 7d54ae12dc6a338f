#!/usr/bin/env python3
"""Stamps the page with its build and writes NAME.gz and NAME.br beside each of its files, for
servers that send them as they are, and build.json: the build's id (a hash of its files) and
each file's size raw, in gzip and in brotli, so the page shows its download in bytes whatever
encoding the server chose.

The page asks for its scripts and data under the build's id (pogward.js?v=ID): a browser
holding an older copy under another id never hands it out after a deploy.

  precompress.py WEB_DIR NAME...   (no NAME: the files of the folder's build.json again)
"""
import gzip
import hashlib
import json
import os
import re
import subprocess
import sys


def main():
    out, names = sys.argv[1], sys.argv[2:]
    if not names:
        with open(os.path.join(out, 'build.json')) as f:
            names = list(json.load(f)['files'])
    digest = hashlib.sha256()
    for name in sorted(n for n in names if n != 'index.html'):
        with open(os.path.join(out, name), 'rb') as f:
            digest.update(name.encode() + b'\0' + f.read())
    build = digest.hexdigest()[:16]
    index = os.path.join(out, 'index.html')
    with open(index, encoding='utf-8') as f:
        page = f.read()
    page = re.sub(r'(src="[\w.]+\.js)(\?v=[0-9a-f]*)?"', r'\1?v=' + build + '"', page)
    with open(index, 'w', encoding='utf-8') as f:
        f.write(page)
    sizes = {}
    for name in names:
        path = os.path.join(out, name)
        with open(path, 'rb') as f:
            raw = f.read()
        # mtime 0: the same build gives the same bytes.
        with open(path + '.gz', 'wb') as f:
            f.write(gzip.compress(raw, 9, mtime=0))
        subprocess.run(['brotli', '-f', '-q', '11', '-o', path + '.br', path], check=True)
        sizes[name] = {'raw': len(raw), 'gzip': os.path.getsize(path + '.gz'),
                       'br': os.path.getsize(path + '.br')}
    total = {k: sum(s[k] for s in sizes.values()) for k in ('raw', 'gzip', 'br')}
    with open(os.path.join(out, 'build.json'), 'w') as f:
        json.dump({'build': build, 'files': sizes, 'total': total}, f, indent=1)
    print('web page: {raw} bytes, {gzip} gzip, {br} brotli'.format(**total))


if __name__ == '__main__':
    main()
