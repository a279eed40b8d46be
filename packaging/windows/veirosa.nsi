; The Windows installer and its uninstaller, for one architecture, in Portuguese (Brazil)
; like the program. cmake/WindowsPackaging.cmake builds it (target `installer`):
;   makensis -INPUTCHARSET UTF8 -DARCH=win64 -DVERSION=1.2.0.0 -DFILES=<installed files>
;            -DICON=<veirosa.ico> -DPICTURE=<wizard.bmp> -DOUTFILE=<installer.exe> veirosa.nsi
;
; Installing over an installation of any version writes the new files in place, then the
; uninstaller, then the registry: the old installation stays whole until the new one is,
; whatever the user answers or cancels. The 32- and 64-bit programs live side by side, each
; with its own folder, uninstall entry and shortcut names.

!if "${ARCH}" == "win64"
  Target amd64-unicode
  !define DISPLAY_NAME "Veirosa"
  !define PROGRAM_FILES "$PROGRAMFILES64"
!else if "${ARCH}" == "win32"
  Target x86-unicode
  !define DISPLAY_NAME "Veirosa (32 bits)"
  !define PROGRAM_FILES "$PROGRAMFILES"
!else
  !error "ARCH must be win32 or win64"
!endif

!include MUI2.nsh
!include LogicLib.nsh
!include WordFunc.nsh

!define PROGRAM "veirosa.exe"
!define UNINSTALLER "desinstalar.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${DISPLAY_NAME}"
!define PUBLISHER "Veirosa"

Name "${DISPLAY_NAME}"
Caption "Instalação do ${DISPLAY_NAME} ${VERSION}"
UninstallCaption "Desinstalação do ${DISPLAY_NAME}"
BrandingText "${DISPLAY_NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "${PROGRAM_FILES}\Veirosa"
RequestExecutionLevel admin
ManifestDPIAware true
SetCompressor /SOLID lzma
; A program file that cannot be replaced (it runs) stops the installation: no Ignore.
AllowSkipFiles off

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=1046 "ProductName" "${DISPLAY_NAME}"
VIAddVersionKey /LANG=1046 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1046 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1046 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1046 "FileDescription" "Instalação do ${DISPLAY_NAME} ${VERSION}"
VIAddVersionKey /LANG=1046 "LegalCopyright" "Licença MIT"

; --- The wizard ---------------------------------------------------------------------
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The first and last pages show the icon too (WizardPicture.cpp draws it from the ICO).
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PICTURE}"
!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING

!define MUI_WELCOMEPAGE_TITLE "Bem-vindo à instalação do ${DISPLAY_NAME} ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "Este assistente instala o ${DISPLAY_NAME} ${VERSION}, que desenha o logotipo da Veirosa em 3D com iluminação.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME

; The MIT licence asks for no agreement: the page informs, and Próximo goes on.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "O ${DISPLAY_NAME} é distribuído sob a licença MIT acima. $_CLICK"
!insertmacro MUI_PAGE_LICENSE "${FILES}/LICENSE.txt"

; Over an installation the folder is that installation's.
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenInstalled
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES

!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!define MUI_FINISHPAGE_SHOWREADME ""
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Criar um atalho na área de &trabalho"
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION CreateDesktopShortcut
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "PortugueseBR"

; --- Installing ---------------------------------------------------------------------
Var Installed  ; the folder of the installation found, or ""

; Asks before installing over an installation. Answering no ends the installer with
; nothing changed; silently (/S) the answer is yes.
Function .onInit
  SetShellVarContext all
  StrCpy $Installed ""
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "DisplayVersion"
  ${If} $0 == ""
  ${OrIfNot} ${FileExists} "$0\${PROGRAM}"
    Return
  ${EndIf}
  StrCpy $Installed $0
  StrCpy $INSTDIR $0
  ${VersionCompare} "$1" "${VERSION}" $2
  ${If} $2 == 0
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
      "O ${DISPLAY_NAME} ${VERSION} já está instalado em $0.$\r$\n$\r$\nDeseja instalá-lo de novo?" \
      /SD IDYES IDYES done
  ${ElseIf} $2 == 2
    MessageBox MB_YESNO|MB_ICONQUESTION \
      "O ${DISPLAY_NAME} $1 está instalado em $0.$\r$\n$\r$\nDeseja atualizá-lo para a versão ${VERSION}?" \
      /SD IDYES IDYES done
  ${Else}
    MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 \
      "Uma versão mais nova do ${DISPLAY_NAME} ($1) está instalada em $0.$\r$\n$\r$\nDeseja substituí-la pela versão ${VERSION}?" \
      /SD IDYES IDYES done
  ${EndIf}
  Quit
  done:
FunctionEnd

Function SkipWhenInstalled
  ${If} $Installed != ""
    Abort
  ${EndIf}
FunctionEnd

Section "-${DISPLAY_NAME}" SectionFiles
  SetOutPath "$INSTDIR"
  File "${FILES}/${PROGRAM}"
  File "${FILES}/LICENSE.txt"
  File "${FILES}/LEIA-ME.txt"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\${DISPLAY_NAME}.lnk" "$INSTDIR\${PROGRAM}"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${DISPLAY_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; The files this section installs, in KB, as Apps & features shows them.
  SectionGetSize ${SectionFiles} $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function CreateDesktopShortcut
  CreateShortcut "$DESKTOP\${DISPLAY_NAME}.lnk" "$INSTDIR\${PROGRAM}"
FunctionEnd

; --- Uninstalling -------------------------------------------------------------------
Function un.onInit
  SetShellVarContext all
FunctionEnd

; Only what the installer put there: a folder the user filled stays. The program goes
; first: while it runs it cannot, and then nothing else is removed either.
Section Uninstall
  ClearErrors
  Delete "$INSTDIR\${PROGRAM}"
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "O ${DISPLAY_NAME} está aberto e não pode ser removido. Feche-o e desinstale de novo." /SD IDOK
    SetErrorLevel 2
    Abort
  ${EndIf}
  Delete "$SMPROGRAMS\${DISPLAY_NAME}.lnk"
  Delete "$DESKTOP\${DISPLAY_NAME}.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\LEIA-ME.txt"
  Call un.DeleteUninstaller
  RMDir "$INSTDIR"
SectionEnd

; NSIS runs a copy of the uninstaller from the temporary folder, so that it can delete the
; uninstaller; but the uninstaller that started the copy may not have ended yet (a silent
; uninstall gets here at once), and a running program's file cannot be deleted. So try
; again for a while: it ends within moments. Run in place (_?=), it cannot delete itself.
Function un.DeleteUninstaller
  ${If} $EXEPATH == "$INSTDIR\${UNINSTALLER}"
    Return
  ${EndIf}
  StrCpy $0 0
  ${Do}
    ClearErrors
    Delete "$INSTDIR\${UNINSTALLER}"
    ${IfNot} ${Errors}
    ${OrIf} $0 >= 100
      ${Break}
    ${EndIf}
    Sleep 100
    IntOp $0 $0 + 1
  ${Loop}
FunctionEnd
