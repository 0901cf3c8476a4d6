"""The Windows installer's own texts in English. xgettext reads them into po/tipplomat.pot, so
that each language's catalogue translates them beside the menu entry's; translations.py writes
them from the catalogues into the installer's LangStrings. The Start menu entry's comment is the
menu entry's Comment (tipplomat.desktop.in), translated there."""


def _(text):
    return text


# The finish page, before the program first runs: that it is installed, and, as a paragraph of
# its own, that its figure is no measurement.
FINISH_TEXT = [
    _("Tipplomat 2000 has been installed on your computer."),
    _("The figure the program shows is an estimate, not a measurement: never use it to decide "
      "whether you may drive."),
]
