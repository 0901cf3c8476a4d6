; The Windows installer: a per-user install, without administrator rights, into the user's
; programs folder, with a Start menu entry and an uninstaller that "Apps & features" lists.
; Silent with /S, both ways. scripts/package.sh builds it with makensis:
;
;   makensis -DVERSION=1.0.0 -DEXE=path/tipplomat.exe -DLICENSE=path/LICENSE.txt
;            -DICON=path/tipplomat.ico -DOUTFILE=path/tipplomat-1.0.0-setup.exe installer.nsi

Unicode true
; 64-bit, like the program: Wine without its 32-bit half runs it too.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define NAME "Tipplomat 2000"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tipplomat2000"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\tipplomat.exe"
; The finish page says, before the program first runs, that its figure is no measurement.
!define MUI_FINISHPAGE_TEXT "$(FINISH_TEXT)"
!define MUI_FINISHPAGE_TEXT_LARGE
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The pages speak the language of Windows' own dialogs (the user's UI language) when it is one
; of these, and English otherwise: without a language dialog, NSIS takes the first language
; inserted when none matches. The languages are those of the menu entry's catalogues
; (packaging/po/LINGUAS); Norwegian is NSIS's name for Bokmål.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Danish"
!insertmacro MUI_LANGUAGE "Swedish"
!insertmacro MUI_LANGUAGE "Norwegian"
!insertmacro MUI_LANGUAGE "Finnish"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Czech"

; Our own strings, each in every language above. The shortcut's comment is the menu entry's
; (Comment in packaging/po/*.po).
LangString SHORTCUT_COMMENT ${LANG_ENGLISH} "Estimate how much alcohol you have in the blood, in per mille"
LangString SHORTCUT_COMMENT ${LANG_GERMAN} "Schätzen Sie, wie viel Promille Alkohol Sie im Blut haben"
LangString SHORTCUT_COMMENT ${LANG_DUTCH} "Schat hoeveel alcohol u in uw bloed hebt, in promille"
LangString SHORTCUT_COMMENT ${LANG_DANISH} "Anslå hvor meget alkohol du har i blodet, i promille"
LangString SHORTCUT_COMMENT ${LANG_SWEDISH} "Uppskatta hur mycket alkohol du har i blodet, i promille"
LangString SHORTCUT_COMMENT ${LANG_NORWEGIAN} "Anslå hvor mye alkohol du har i blodet, i promille"
LangString SHORTCUT_COMMENT ${LANG_FINNISH} "Arvioi, paljonko veressäsi on alkoholia promilleina"
LangString SHORTCUT_COMMENT ${LANG_POLISH} "Oszacuj, ile promili alkoholu masz we krwi"
LangString SHORTCUT_COMMENT ${LANG_CZECH} "Odhadněte, kolik promile alkoholu máte v krvi"

LangString FINISH_TEXT ${LANG_ENGLISH} "${NAME} has been installed on your computer.$\r$\n$\r$\nThe figure the program shows is an estimate, not a measurement: never use it to decide whether you may drive."
LangString FINISH_TEXT ${LANG_GERMAN} "${NAME} wurde auf Ihrem Computer installiert.$\r$\n$\r$\nDer Wert, den das Programm anzeigt, ist eine Schätzung, keine Messung: Entscheiden Sie niemals anhand dieses Werts, ob Sie noch fahren dürfen."
LangString FINISH_TEXT ${LANG_DUTCH} "${NAME} is op uw computer geïnstalleerd.$\r$\n$\r$\nDe waarde die het programma toont, is een schatting en geen meting: gebruik die nooit om te bepalen of u nog mag rijden."
LangString FINISH_TEXT ${LANG_DANISH} "${NAME} er blevet installeret på din computer.$\r$\n$\r$\nTallet, som programmet viser, er et skøn og ikke en måling: brug det aldrig til at afgøre, om du må køre."
LangString FINISH_TEXT ${LANG_SWEDISH} "${NAME} har installerats på din dator.$\r$\n$\r$\nVärdet som programmet visar är en uppskattning, inte en mätning: använd det aldrig för att avgöra om du får köra."
LangString FINISH_TEXT ${LANG_NORWEGIAN} "${NAME} er installert på datamaskinen din.$\r$\n$\r$\nTallet programmet viser, er et anslag og ikke en måling: bruk det aldri til å avgjøre om du kan kjøre."
LangString FINISH_TEXT ${LANG_FINNISH} "${NAME} on asennettu tietokoneellesi.$\r$\n$\r$\nOhjelman näyttämä lukema on arvio eikä mittaus: älä koskaan päätä sen perusteella, saatko ajaa."
LangString FINISH_TEXT ${LANG_POLISH} "Program ${NAME} został zainstalowany na komputerze.$\r$\n$\r$\nWynik pokazywany przez program jest szacunkiem, a nie pomiarem: nigdy nie decyduj na jego podstawie, czy wolno ci prowadzić."
LangString FINISH_TEXT ${LANG_CZECH} "Program ${NAME} byl nainstalován do počítače.$\r$\n$\r$\nHodnota, kterou program zobrazuje, je odhad, nikoli měření: nikdy podle ní nerozhodujte, zda smíte řídit."

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${NAME} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "The Tipplomat developers"

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "/oname=tipplomat.exe" "${EXE}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\tipplomat.exe" "" "" 0 SW_SHOWNORMAL "" \
        "$(SHORTCUT_COMMENT)"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Tipplomat developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tipplomat.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize 0 $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$INSTDIR\tipplomat.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
