; The Windows installer and its uninstaller, for one architecture, in Portuguese (Brazil)
; like the program. cmake/WindowsPackaging.cmake builds it (target `installer`):
;   makensis -INPUTCHARSET UTF8 -DARCH=win64 -DVERSION=1.2.0.0 -DFILES=<installed files>
;            -DICON=<veirosa.ico> -DPICTURES=<folder of N.bmp> -DOUTFILE=<installer.exe> veirosa.nsi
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
!include WinCore.nsh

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
; The first and last pages show the emblem too, drawn from the icon's artwork for each
; common desktop scale (WizardPicture.cpp; PICTURES holds N.bmp for N %). MUI would stretch
; this one, the 100 % picture, to the picture control, which grows with the DPI: blurred or
; blocky. ShowWizardPicture below shows the one drawn for the desktop's scale instead.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PICTURES}/100.bmp"
!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING

!define MUI_WELCOMEPAGE_TITLE "Bem-vindo à instalação do ${DISPLAY_NAME} ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "Este assistente instala o ${DISPLAY_NAME} ${VERSION}, que desenha o logotipo da Veirosa em 3D com iluminação.$\r$\n$\r$\n$_CLICK"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowWelcomePicture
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
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowFinishPicture
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "PortugueseBR"

; --- The pages' picture -------------------------------------------------------------
; Gives the first or last page's picture control the picture drawn for the desktop's scale.
!macro SHOW_WIZARD_PICTURE CONTROL BITMAP
  Push ${CONTROL}
  Push ${BITMAP}
  Call ShowWizardPicture
  Pop ${BITMAP}
!macroend

Function ShowWelcomePicture
  !insertmacro SHOW_WIZARD_PICTURE $mui.WelcomePage.Image $mui.WelcomePage.Image.Bitmap
FunctionEnd

Function ShowFinishPicture
  !insertmacro SHOW_WIZARD_PICTURE $mui.FinishPage.Image $mui.FinishPage.Image.Bitmap
FunctionEnd

; In: the picture control, then MUI's picture in it, on the stack. Out: the picture it shows.
; The picture is the largest drawn scale up to the desktop's (its DPI over 96; the installer
; is DPI-aware), so 96, 120, 144 and 192 DPI get theirs exactly. It is shown at its own size,
; centred across the control: the control's size follows the font's metrics, not exactly the
; DPI. Below 100 % MUI's picture stays.
Function ShowWizardPicture
  Exch $1
  Exch
  Exch $0
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  System::Call "user32::GetDC(p 0) p .r2"
  System::Call "gdi32::GetDeviceCaps(p r2, i ${LOGPIXELSY}) i .r3"
  System::Call "user32::ReleaseDC(p 0, p r2)"
  IntOp $3 $3 * 100
  IntOp $3 $3 / 96
  InitPluginsDir
  ${IfNot} ${FileExists} "$PLUGINSDIR\wizard\*.bmp"
    ; SetOutPath moves the working folder too: both are put back, or $PLUGINSDIR would stay
    ; in use (left on the disk) and a shortcut made later would start in it.
    Push $OUTDIR
    System::Call "kernel32::GetCurrentDirectory(i ${NSIS_MAX_STRLEN}, t .r2)"
    SetOutPath "$PLUGINSDIR\wizard"
    File "${PICTURES}/*.bmp"
    System::Call "kernel32::SetCurrentDirectory(t r2)"
    Pop $OUTDIR
  ${EndIf}
  StrCpy $4 0  ; the scale chosen so far
  FindFirst $2 $5 "$PLUGINSDIR\wizard\*.bmp"
  ${DoWhile} $5 != ""
    StrCpy $5 $5 -4  ; N.bmp
    ${If} $5 <= $3
    ${AndIf} $5 > $4
      StrCpy $4 $5
    ${EndIf}
    FindNext $2 $5
  ${Loop}
  FindClose $2
  ${If} $4 > 0
    System::Call "*(i, i, i, i) p .r2"
    System::Call "user32::GetClientRect(p r0, p r2)"
    System::Call "*$2(i, i, i .r5, i)"  ; the control's width
    StrCpy $6 $1
    ; The control takes the picture's size.
    ${NSD_SetImage} $0 "$PLUGINSDIR\wizard\$4.bmp" $1
    ${NSD_FreeImage} $6
    System::Call "user32::GetClientRect(p r0, p r2)"
    System::Call "*$2(i, i, i .r6, i)"  ; the picture's width
    System::Free $2
    IntOp $5 $5 - $6
    IntOp $5 $5 / 2
    System::Call "user32::SetWindowPos(p r0, p 0, i r5, i 0, i 0, i 0, i 0x15)"  ; SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE
  ${EndIf}
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $0
  Exch $1
FunctionEnd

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
