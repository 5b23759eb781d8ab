# Hosting from the title: its Network button opens the dialog, whose OK
# listens as `host` does; the game is then set up as any other.
start
click 440 560
expect Dialog DNetwork
expect Controls.RBHost.Checked true
# A port that is no port stays in the dialog, saying so.
dialog DNetwork EPort set 70000
dialog DNetwork OKBtn click
expect Dialog DNetwork
expect Controls.LProblem.Text The port is a number from 0 to 65535.
expect Net.Role
dialog DNetwork EPort set 0
dialog DNetwork EPassword set moon
dialog DNetwork OKBtn click
expect Net.Role host
# Hosting, the title offers network play no more.
key J
expect Dialog
click 440 280
dialog D1 RadioButton1 click
dialog D1 Edit1 set Ann
dialog D1 OKBtn click
wait 100
netwait joins 1 30000
hostrun 0 60000
expect Net.Refused 0
expect SkinName space
quit
