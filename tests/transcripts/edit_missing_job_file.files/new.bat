
REM You have directed Framewise to create a batch file (new.bat) that will
REM update an include file (v.inc) that you have referenced in your POV 
REM file (s.pov).	The resolution you have chosen is 640 by 480.
REM Parameters +a0.30 +q9 +v  +x have been set.



REM   You have directed Framewise to render 3 frames, starting at frame 1.
REM   1 variable(s) will be referenced:


REM    Variable	 Start	 Start	 End	 End	 Mid	 Mid	 Step
REM    Name     Frame	 Value	Frame	Value	Frame   Value    Value

REM	X	  1	  0.00	 3	 0.10	 0	 0.00	 0.05

rem Frame Number ----* 1
echo #declare X = 0.00 > v.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w640 +h480 +is.pov +oNEW000.TGA 

rem Frame Number ----* 2
echo #declare X = 0.05 > v.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w640 +h480 +is.pov +oNEW001.TGA 

rem Frame Number ----* 3
echo #declare X = 0.10 > v.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w640 +h480 +is.pov +oNEW002.TGA 
