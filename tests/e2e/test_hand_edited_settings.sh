#!/usr/bin/env bash
# A settings file edited by hand, garbage included: the program starts, applies what it can,
# and keeps every line it does not own; a value between quotes reads without them, as the
# system's profile routines read it.
source "$(dirname "$0")/lib.sh"
start_display
{
    printf '; mes réglages\r\n[autre]\r\ncle=valeur\r\n'
    printf 'binaire \x01\x02\xff\x00 fin\r\n'
    head -c 100000 /dev/zero | tr '\0' 'x'
    printf '\r\n[FICHE]\r\nfiche_caption=\"Mes notes\"\r\nFiche_top=  1 500 \r\nFiche_Left=abc\r\n'
    printf 'C_Fond=9\r\nC_Texte=15\r\nC_Taille=14.5\r\nTJV=0\r\nFiche_State=7\r\nInconnu=42\r\n'
} >"$INI"
start_papirel "Mes notes"
net_wm_state | grep -q _NET_WM_STATE_ABOVE && fail "TJV=0 but the window is topmost"
color=$(pixel_color 40 40)
[ "${color^^}" = "#0000FF" ] || fail "background is $color, expected blue (index 9)"
frame_at 0 100
quit_papirel
head -c 32 "$INI" | grep -aq '^; mes r' || fail "the first lines were not kept"
grep -aq 'binaire' "$INI" || fail "a line the program does not own was lost"
grep -aq '^Inconnu=42' "$INI" || fail "an unknown key of the section was lost"
[ "$(ini_value fiche_caption)" = "Mes notes" ] || fail "caption not written back in place"
[ "$(ini_value C_Taille)" = "14" ] || fail "size 14.5 should round to 14, got $(ini_value C_Taille)"
[ "$(ini_value Fiche_State)" = "0" ] || fail "refused state 7 should be saved as 0"
echo "hand-edited settings: ok"
