"""Writes the page's index.html into the site, asking for the loader and its data package from its head.

The page adds the loader only once its checks are done, and the loader asks for chainkeep.data only once it has
itself come and run; asked for by the page, both come beside the page's scripts and the game's code.
    web_page.py SHELL_INDEX SITE_INDEX
"""
import sys

PRELOAD = ('<link rel="preload" href="chainkeep.js" as="script">\n'
           '<link rel="preload" href="chainkeep.data" as="fetch" crossorigin>\n')

page = open(sys.argv[1], encoding="utf-8").read()
if "</head>" not in page:
    sys.exit(f"{sys.argv[1]} has no </head>")
open(sys.argv[2], "w", encoding="utf-8").write(page.replace("</head>", PRELOAD + "</head>", 1))
