
REM You have directed Framewise to create a batch file (anim.bat) that will
REM update an include file (vars.inc) that you have referenced in your POV 
REM file (scene.pov).	The resolution you have chosen is 320 by 200.
REM Parameters +a0.30 +q9 +v  +x have been set.



REM   You have directed Framewise to render 3 frames, starting at frame 1.
REM   2 variable(s) will be referenced:


REM    Variable	 Start	 Start	 End	 End	 Mid	 Mid	 Step
REM    Name     Frame	 Value	Frame	Value	Frame   Value    Value

REM	X	  1	  0.00	 3	 10.00	 0	 0.00	 5.00

REM	Y	  1	  2.00	 3	 2.00	 2	 5.00	 3.00

rem Frame Number ----* 1
echo #declare X = 0.00 > vars.inc
echo #declare Y = 2.00 >> vars.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w320 +h200 +iscene.pov +oANIM000.TGA 
call post ANIM000.TGA

rem Frame Number ----* 2
echo #declare X = 5.00 > vars.inc
echo #declare Y = 5.00 >> vars.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w320 +h200 +iscene.pov +oANIM001.TGA 
call post ANIM001.TGA

rem Frame Number ----* 3
echo #declare X = 10.00 > vars.inc
echo #declare Y = 2.00 >> vars.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w320 +h200 +iscene.pov +oANIM002.TGA 
call post ANIM002.TGA
