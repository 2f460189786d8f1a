; The per-user installer of the Windows program, built by makensis from the project's build
; (scripts/windows). It asks for no administrator rights: papirel.exe goes to the user's own
; programs folder, with a Start-menu shortcut and an entry among the installed programs.
; Uninstalling removes what it installed and leaves the user's note and settings, which live
; under %APPDATA%\papirel.
; Defined on the command line: VERSION (the project's, "1.0"), PROGRAM (the papirel.exe to
; install) and OUTFILE (the installer to write).
; papirel.exe is a 64-bit program: so is its installer, which runs where it runs.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define NAME "Papirel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Papirel"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "${NAME}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Installation de ${NAME}"
VIAddVersionKey /LANG=0 "CompanyName" "Les Ateliers Papirel"
VIAddVersionKey /LANG=0 "LegalCopyright" "Les Ateliers Papirel"

LoadLanguageFile "${NSISDIR}\Contrib\Language files\French.nlf"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
    SetShellVarContext current
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

Section "Papirel"
    SetOutPath "$INSTDIR"
    File "/oname=papirel.exe" "${PROGRAM}"
    ; The folder is the user's to write: this mark tells the program it is installed, so that
    ; it keeps its files under %APPDATA% and not beside itself.
    FileOpen $0 "$INSTDIR\papirel.installed" w
    FileClose $0
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\papirel.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Les Ateliers Papirel"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\papirel.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes: the note and the settings stay in %APPDATA%, and a
; folder holding anything else stays too.
Section "Uninstall"
    Delete "$INSTDIR\papirel.exe"
    Delete "$INSTDIR\papirel.installed"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
